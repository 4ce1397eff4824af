/*
 * Checks a file before it is sent, in a fixed order in which the first failure decides the answer.
 * The file must exist, open and hold bytes. A ".VS1" companion must lie beside it and hold exactly
 * ten digits, equal to the number TArquivoControle builds from the file's local modification time
 * to the minute. Finally every line must have the service's record length. Only a full success
 * stores the companion's path.
 */
#include "TConferenciaEnvio.h"

#include "TArquivoControle.h"
#include "TResultadoCanal.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {
using Envio = TResultadoCanal::Envio;

// The ".VS1" file beside the given one (upper case first).
QString LocalizarControle(const QFileInfo& arquivo) {
    const QDir pasta = arquivo.absoluteDir();
    // completeBaseName drops only the last suffix, so "A.B.txt" looks for "A.B.VS1" and then
    // "A.B.vs1".
    for (const QString& extensao : {QStringLiteral(".VS1"), QStringLiteral(".vs1")}) {
        const QString candidato = pasta.filePath(arquivo.completeBaseName() + extensao);
        if (QFileInfo(candidato).isFile())
            return candidato;
    }
    return QString();
}

// Every line (ended by LF or CR LF; a last line without an end counts too) has the length.
bool RegistrosDoTamanho(const QByteArray& dados, int tamanho) {
    // For "AB\r\nC" and length 2 the first line counts 2 once the CR is dropped, and "C" counts 1,
    // giving false. A final LF adds no empty line.
    qsizetype inicio = 0;
    while (inicio < dados.size()) {
        qsizetype fim = dados.indexOf('\n', inicio);
        const qsizetype proximo = fim < 0 ? dados.size() : fim + 1;
        if (fim < 0)
            fim = dados.size();
        qsizetype comprimento = fim - inicio;
        if (comprimento > 0 && dados.at(fim - 1) == '\r')
            --comprimento;
        if (comprimento != tamanho)
            return false;
        inicio = proximo;
    }
    return true;
}
} // namespace

// Any other service gives 0, which only empty lines can match.
int TConferenciaEnvio::TamanhoRegistro(const QString& servico) {
    if (servico == QLatin1String("GER"))
        return 500;
    if (servico == QLatin1String("GES"))
        return 67;
    if (servico == QLatin1String("GEP"))
        return 90;
    return 0;
}

int TConferenciaEnvio::Conferir(const QString& arquivo, const QString& servico) {
    // Cleared first, so any refusal leaves Controle() empty.
    m_Controle.clear();
    const QFileInfo info(arquivo);
    if (arquivo.isEmpty() || !info.isFile())
        return Envio::ArquivoInexistente;
    QFile entrada(arquivo);
    if (!entrada.open(QIODevice::ReadOnly))
        return Envio::ArquivoIlegivel;
    const QByteArray dados = entrada.readAll();
    if (dados.isEmpty())
        return Envio::ArquivoVazio;

    const QString controle = LocalizarControle(info);
    if (controle.isEmpty())
        return Envio::ControleAusente;
    QFile companheiro(controle);
    if (!companheiro.open(QIODevice::ReadOnly))
        return Envio::ControleInvalido;
    const QByteArray numero = companheiro.readAll().trimmed();
    if (numero.size() != 10)
        return Envio::ControleInvalido;
    for (const char c : numero)
        if (c < '0' || c > '9')
            return Envio::ControleInvalido;

    // Compared in local time down to the minute; the seconds play no part.
    const QDateTime modificacao = info.lastModified().toLocalTime();
    const QDate dia = modificacao.date();
    const QTime hora = modificacao.time();
    if (numero.toStdString() !=
        TArquivoControle::NumeroControle(dia.day(), dia.month(), dia.year(), hora.hour(), hora.minute()))
        return Envio::ControleDivergente;

    if (!RegistrosDoTamanho(dados, TamanhoRegistro(servico)))
        return Envio::RegistroInvalido;
    m_Controle = controle;
    return TResultadoCanal::Sucesso;
}

/*
 * Builds the processed-guides answer from a sent rescission file. The list overload rewrites only
 * the lines that start with "10" and are at least 494 characters long, and passes every other line
 * through unchanged. The byte overload splits the bytes into lines through TArquivo, drops one
 * trailing empty line, runs the list overload, and encodes each result in Windows-1252 with CR LF.
 */
#include "TRespostaGuiasProcessadas.h"

#include "TArquivo.h"
#include "TLayoutRescisorio.h"

#include <QLocale>
#include <QStringEncoder>

namespace {

using E = TLayoutRescisorio::Empresa;

constexpr int kInicioBrancos = 285;
constexpr int kFimBrancos = 494;

void Colocar(QString& linha, const TCampoArquivo& campo, const QString& valor) {
    // Writes the value zero-padded on the left at the field's 1-based position. A longer value
    // keeps only its rightmost characters: in a 3-wide field, 104 stays "104" but 12345 becomes
    // "345".
    linha.replace(campo.posicao - 1, campo.tamanho, valor.rightJustified(campo.tamanho, QLatin1Char('0')).right(campo.tamanho));
}

QString Data(const QDate& data) {
    // An unset date is invalid and is written as eight zeros.
    return data.isValid() ? QLocale::c().toString(data, QStringLiteral("ddMMyyyy")) : QStringLiteral("00000000");
}

} // namespace

QStringList TRespostaGuiasProcessadas::Responder(const QStringList& enviadas) const {
    QStringList resposta;
    resposta.reserve(enviadas.size());
    for (QString linha : enviadas) {
        // Shorter lines pass unchanged, because the blanking below needs positions up to 494 to
        // exist.
        if (linha.startsWith(QLatin1String("10")) && linha.size() >= kFimBrancos) {
            Colocar(linha, E::Banco, QString::number(m_Banco));
            Colocar(linha, E::Agencia, QString::number(m_Agencia));
            Colocar(linha, E::DataQuitacao, Data(m_DataQuitacao));
            Colocar(linha, E::DataProcessamento, Data(m_DataProcessamento));
            linha.replace(kInicioBrancos - 1, kFimBrancos - kInicioBrancos + 1,
                          QString(kFimBrancos - kInicioBrancos + 1, QLatin1Char(' ')));
        }
        resposta << linha;
    }
    return resposta;
}

QByteArray TRespostaGuiasProcessadas::Responder(const QByteArray& enviado) const {
    TArquivo arquivo;
    arquivo.DefinirBytes(enviado);
    QStringList linhas = arquivo.Linhas();
    if (!linhas.isEmpty() && linhas.last().isEmpty())
        linhas.removeLast();
    QStringEncoder codificador("windows-1252");
    QByteArray bytes;
    for (const QString& linha : Responder(linhas))
        bytes += codificador.encode(linha) + "\r\n";
    return bytes;
}

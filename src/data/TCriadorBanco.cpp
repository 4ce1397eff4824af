#include "TCriadorBanco.h"

#include "EBancoDados.h"
#include "TEscopoTransacao.h"
#include "TFirebird.h"
#include "TIbxUtils.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>

namespace {
const QString kPastaDados = QStringLiteral(":/dados");

QString LerRecurso(const QString& caminho) {
    QFile arquivo(caminho);
    if (!arquivo.open(QIODevice::ReadOnly))
        throw EBancoDados(QStringLiteral("Arquivo de dados do programa ausente: %1").arg(caminho), 0);
    return QString::fromUtf8(arquivo.readAll());
}

// A creation killed in the instant between making its lock file and writing its process number
// into it leaves a lock that names no process. Such a lock, older than a creation needs to write
// that number, is abandoned and taken over; a lock that names a process is judged by the lock
// itself (taken over at once when that process has ended).
bool TomarTrava(QLockFile& trava, const QString& arquivoTrava) {
    if (trava.tryLock(0))
        return true;
    qint64 processo = 0;
    QString maquina;
    QString programa;
    if (trava.getLockInfo(&processo, &maquina, &programa))
        return false;
    const QDateTime alterado = QFileInfo(arquivoTrava).lastModified();
    if (!alterado.isValid() || alterado.msecsTo(QDateTime::currentDateTime()) < 2000)
        return false;
    return trava.removeStaleLockFile() && trava.tryLock(0);
}
} // namespace

TCriadorBanco::TCriadorBanco(TIbxUtils& banco) : m_Banco(banco) {}

QStringList TCriadorBanco::Comandos(const QString& script) {
    QStringList comandos;
    QString atual;
    const QStringList linhas = script.split(QLatin1Char('\n'));
    for (const QString& linhaBruta : linhas) {
        const QString linha = linhaBruta.trimmed();
        if (linha.isEmpty() || linha.startsWith(QStringLiteral("--")))
            continue;
        if (!atual.isEmpty())
            atual += QLatin1Char('\n');
        if (linha.endsWith(QLatin1Char(';'))) {
            atual += linha.chopped(1);
            comandos << atual;
            atual.clear();
        } else {
            atual += linha;
        }
    }
    if (!atual.trimmed().isEmpty())
        comandos << atual;
    return comandos;
}

QString TCriadorBanco::ArquivoProvisorio(const QString& caminho) {
    return caminho + QStringLiteral(".criando");
}

void TCriadorBanco::Criar() {
    const QString destino = m_Banco.CaminhoBanco();
    if (TFirebird::EhServidor(destino)) {
        // A server's file cannot be moved from here: it is made in place.
        m_Banco.CriarBanco();
        Preencher(false);
        return;
    }
    if (QFileInfo::exists(destino))
        m_Banco.CriarBanco(); // refuses, as for any existing file
    // The database is made under another name and takes its own only when complete, so that a
    // creation stopped half-way (the process killed) never leaves a partial database behind;
    // the file such a creation left under the other name is replaced by the next one.
    const QString arquivoTrava = destino + QStringLiteral(".lock");
    QLockFile trava(arquivoTrava);
    if (!TomarTrava(trava, arquivoTrava))
        throw EBancoDados(QStringLiteral("Criação em andamento: %1").arg(arquivoTrava), 0,
                          QStringLiteral("Outro programa está criando o banco de dados %1.").arg(destino));
    const QString provisorio = ArquivoProvisorio(destino);
    QFile::remove(provisorio);
    m_Banco.DefinirCaminhoBanco(provisorio);
    try {
        m_Banco.CriarBanco();
        Preencher(true);
        m_Banco.Desconectar();
    } catch (...) {
        m_Banco.DefinirCaminhoBanco(destino);
        throw;
    }
    m_Banco.DefinirCaminhoBanco(destino);
    if (!QFile::rename(provisorio, destino)) {
        QFile::remove(provisorio);
        throw EBancoDados(QStringLiteral("rename %1 %2").arg(provisorio, destino), 0,
                          QStringLiteral("Não foi possível gravar o banco de dados em %1.").arg(destino));
    }
    m_Banco.Connect();
}

void TCriadorBanco::Preencher(bool apagarSeFalhar) {
    try {
        ExecutarScript(kPastaDados + QStringLiteral("/schema.sql"));
        TEscopoTransacao escopo(m_Banco);
        CarregarTabelasReferencia();
        ExecutarScript(kPastaDados + QStringLiteral("/seed.sql"));
        escopo.Confirmar();
    } catch (...) {
        m_Banco.Desconectar();
        if (apagarSeFalhar)
            QFile::remove(m_Banco.CaminhoBanco());
        throw;
    }
}

void TCriadorBanco::ExecutarScript(const QString& recurso) {
    const QStringList comandos = Comandos(LerRecurso(recurso));
    for (const QString& comando : comandos)
        m_Banco.Execute(comando);
}

void TCriadorBanco::CarregarTabelasReferencia() {
    const QDir pasta(kPastaDados + QStringLiteral("/reference"));
    const QStringList arquivos = pasta.entryList({QStringLiteral("*.tsv")}, QDir::Files, QDir::Name);
    if (arquivos.isEmpty())
        throw EBancoDados(QStringLiteral("Tabelas de referência ausentes no programa."), 0);
    for (const QString& arquivo : arquivos)
        CarregarTabela(QFileInfo(arquivo).completeBaseName(), LerRecurso(pasta.filePath(arquivo)));
}

void TCriadorBanco::CarregarTabela(const QString& tabela, const QString& conteudo) {
    QStringList linhas = conteudo.split(QLatin1Char('\n'));
    if (linhas.isEmpty())
        return;
    const QStringList colunas = linhas.takeFirst().trimmed().split(QLatin1Char('\t'));
    QStringList marcadores;
    for (qsizetype i = 0; i < colunas.size(); ++i)
        marcadores << QStringLiteral("?");
    const QString insercao =
        QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
            .arg(tabela, colunas.join(QStringLiteral(", ")), marcadores.join(QStringLiteral(", ")));
    for (const QString& linha : std::as_const(linhas)) {
        if (linha.trimmed().isEmpty())
            continue;
        const QStringList campos = QString(linha).remove(QLatin1Char('\r')).split(QLatin1Char('\t'));
        if (campos.size() != colunas.size())
            throw EBancoDados(
                QStringLiteral("Linha inválida na tabela de referência %1: %2").arg(tabela, linha), 0);
        TParametros parametros;
        for (const QString& campo : campos)
            parametros.push_back(campo.isEmpty() ? TValor::Nulo() : TValor(campo));
        m_Banco.Execute(insercao, parametros);
    }
}

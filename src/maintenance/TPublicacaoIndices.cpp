/*
 * Builds an index archive from a folder of source files. Publicar goes through the pairs from
 * TArquivosIndice in order. For each pair, Fonte finds the single source file, EscreverDados turns
 * it into checked INSERT lines in the working folder, and a check file receives the data file's
 * check number. The files are then packed together. Falhar stores the reason in m_Erro and answers
 * false; Insercao leaves its reason there for EscreverDados to wrap with the file name and line.
 */
#include "TPublicacaoIndices.h"

#include "EBancoDados.h"
#include "TArquivoZip.h"
#include "TArquivosIndice.h"
#include "TCargaInsercoes.h"
#include "TEstruturaTabela.h"
#include "TImportacaoIndices.h"
#include "TLeitorComandos.h"
#include "TLiteralBackup.h"
#include "TNumeroVerificacaoIndice.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>

TPublicacaoIndices::TPublicacaoIndices(TDBUtils& banco) : m_Banco(banco) {}

bool TPublicacaoIndices::Falhar(const QString& erro) {
    m_Erro = erro;
    return false;
}

QString TPublicacaoIndices::Fonte(const QString& pasta, const QString& nome) {
    QStringList achados;
    // Names are compared in upper case, so a file named in lower case still matches; a name
    // present in two forms, such as with and without '.sql', is an error rather than a choice.
    for (const QString& arquivo : QDir(pasta).entryList(QDir::Files)) {
        const QString maiusculo = arquivo.toUpper();
        if (maiusculo == nome || maiusculo == nome + QStringLiteral(".SQL") ||
            maiusculo == nome + QStringLiteral(".TSV"))
            achados << QDir(pasta).filePath(arquivo);
    }
    if (achados.isEmpty())
        Falhar(QStringLiteral("Falta em %1 o arquivo %2 (%2, %2.sql ou %2.tsv).").arg(pasta, nome));
    else if (achados.size() > 1)
        Falhar(QStringLiteral("Há mais de um arquivo para %1 em %2.").arg(nome, pasta));
    return achados.size() == 1 ? achados.first() : QString();
}

bool TPublicacaoIndices::Publicar(const QString& pasta, const QString& arquivoZip, const QString& pastaTrabalho) {
    m_Erro.clear();
    m_Comandos = 0;
    if (!QFileInfo(pasta).isDir())
        return Falhar(QStringLiteral("A pasta %1 não existe.").arg(pasta));
    if (!QDir().mkpath(pastaTrabalho))
        return Falhar(QStringLiteral("A pasta de trabalho %1 não pode ser criada.").arg(pastaTrabalho));
    // The archive's file names are cleared from the working folder before writing, and again at
    // the end whatever the outcome.
    TImportacaoIndices::ExcluirArquivos(pastaTrabalho);
    QStringList arquivos;
    bool escrito = true;
    try {
        for (const TParIndice& par : TArquivosIndice::Pares()) {
            const QString fonte = Fonte(pasta, par.dados);
            const QString dados = QDir(pastaTrabalho).filePath(par.dados);
            if (fonte.isEmpty() || !EscreverDados(fonte, par.tabela, dados)) {
                escrito = false;
                break;
            }
            // The number is taken after EscreverDados has returned and its output file has been
            // closed, so it reflects the file's final modification time.
            const QString numero = TNumeroVerificacaoIndice::NumeroArquivo(dados);
            const QString controle = QDir(pastaTrabalho).filePath(par.controle);
            QFile saida(controle);
            // The check file holds the number as ASCII digits followed by CR LF.
            if (numero.isEmpty() || !saida.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
                saida.write(numero.toLatin1() + "\r\n") < 0) {
                escrito = Falhar(QStringLiteral("%1 não pode ser gravado.").arg(controle));
                break;
            }
            arquivos << dados << controle;
        }
    } catch (const EBancoDados& falha) {
        escrito = Falhar(QString::fromStdString(falha.what()));
    }
    if (escrito) {
        TArquivoZip zip;
        // Reached only when every pair was written: an old archive of the same name is removed
        // first, and a partial one is removed again if packing fails.
        QFile::remove(arquivoZip);
        if (!zip.Compactar(arquivoZip, arquivos, QString())) {
            QFile::remove(arquivoZip);
            escrito = Falhar(QStringLiteral("O arquivo %1 não pode ser criado: %2").arg(arquivoZip, zip.Erro()));
        }
    }
    TImportacaoIndices::ExcluirArquivos(pastaTrabalho);
    return escrito;
}

bool TPublicacaoIndices::EscreverDados(const QString& fonte, const QString& tabela, const QString& destino) {
    QFile saida(destino);
    if (!saida.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return Falhar(QStringLiteral("%1 não pode ser gravado.").arg(destino));
    TCargaInsercoes verificacao(m_Banco, tabela);
    const QString nome = QFileInfo(fonte).fileName();
    // Each statement is checked by TCargaInsercoes against the table before it is written; numero
    // only labels the error message. Every written statement adds to m_Comandos, which Publicar
    // reset.
    const auto gravar = [&](const QString& comando, qint64 numero) {
        if (!verificacao.Comando(comando, false))
            return Falhar(QStringLiteral("%1, linha %2: %3").arg(nome).arg(numero).arg(verificacao.Erro()));
        if (saida.write(comando.toUtf8() + '\n') < 0)
            return Falhar(QStringLiteral("%1 não pode ser gravado.").arg(destino));
        ++m_Comandos;
        return true;
    };
    if (nome.toUpper().endsWith(QStringLiteral(".TSV"))) {
        QFile entrada(fonte);
        if (!entrada.open(QIODevice::ReadOnly))
            return Falhar(QStringLiteral("%1 não pode ser lido.").arg(fonte));
        // The table's copyable columns by name, used to choose how each TSV value is quoted.
        QHash<QString, TColunaBackup> daTabela;
        for (const TColunaBackup& coluna : TEstruturaTabela::Copiaveis(m_Banco, tabela))
            daTabela.insert(coluna.nome, coluna);
        QStringList colunas;
        qint64 numero = 0;
        while (!entrada.atEnd()) {
            QString linha = QString::fromUtf8(entrada.readLine());
            // Every physical line is counted, blank lines and the header included, so messages
            // point to the file's own line numbers.
            ++numero;
            while (linha.endsWith(QLatin1Char('\n')) || linha.endsWith(QLatin1Char('\r')))
                linha.chop(1);
            if (linha.trimmed().isEmpty())
                continue;
            // The first non-blank line is the header; its names are upper-cased to match the
            // table's columns.
            if (colunas.isEmpty()) {
                for (const QString& coluna : linha.split(QLatin1Char('\t')))
                    colunas << coluna.trimmed().toUpper();
                continue;
            }
            const QString comando = Insercao(tabela, colunas, daTabela, linha);
            if (comando.isEmpty())
                return Falhar(QStringLiteral("%1, linha %2: %3").arg(nome).arg(numero).arg(m_Erro));
            if (!gravar(comando, numero))
                return false;
        }
    } else {
        TLeitorComandos leitor(fonte);
        if (!leitor.Aberto())
            return Falhar(QStringLiteral("%1 não pode ser lido.").arg(fonte));
        QString comando;
        qint64 numero = 0;
        // Here numero counts statements, not lines, since one statement may span several lines;
        // trimming removes a CR left by a CRLF line end.
        while (leitor.Proximo(comando))
            if (!gravar(comando.trimmed(), ++numero))
                return false;
        if (leitor.Incompleto())
            return Falhar(QStringLiteral("%1: texto não terminado.").arg(nome));
    }
    // flush pushes buffered writes to the file now, so a write failure is reported here; the file
    // is closed when saida goes out of scope.
    if (!saida.flush())
        return Falhar(QStringLiteral("%1 não pode ser gravado.").arg(destino));
    return true;
}

QString TPublicacaoIndices::Insercao(const QString& tabela, const QStringList& colunas,
                                     const QHash<QString, TColunaBackup>& daTabela, const QString& linha) {
    const QStringList valores = linha.split(QLatin1Char('\t'));
    if (valores.size() != colunas.size()) {
        Falhar(QStringLiteral("%1 valores para %2 colunas").arg(valores.size()).arg(colunas.size()));
        return QString();
    }
    QStringList literais;
    for (qsizetype i = 0; i < colunas.size(); ++i) {
        // Values are trimmed, so surrounding blanks never reach a literal.
        const QString valor = valores[i].trimmed();
        const TColunaBackup coluna = daTabela.value(colunas[i]);
        // An empty value always becomes NULL, so a TSV row cannot hold an empty text.
        if (valor.isEmpty()) {
            literais << QStringLiteral("NULL");
        } else if (coluna.tipo == TColunaBackup::Tipo::Data) {
            // Example: '2026-12-13' becomes the literal '12/13/2026', the form TLiteralBackup
            // reads back.
            const QDate data = QDate::fromString(valor, QStringLiteral("yyyy-MM-dd"));
            if (!data.isValid()) {
                Falhar(QStringLiteral("data inválida para %1: %2 (aaaa-mm-dd)").arg(colunas[i], valor));
                return QString();
            }
            literais << TLiteralBackup::Texto(data.toString(QStringLiteral("MM/dd/yyyy")));
        } else if (coluna.tipo == TColunaBackup::Tipo::Texto || coluna.tipo == TColunaBackup::Tipo::Outro) {
            // Texts and columns of unknown type are quoted, with apostrophes doubled: O'Neil
            // becomes 'O''Neil'.
            literais << TLiteralBackup::Texto(valor);
        } else {
            literais << valor; // checked as a number with the statement
        }
    }
    // Column names are joined as read from the header; they are checked with the whole statement
    // in gravar.
    return QStringLiteral("INSERT INTO ") + tabela + QStringLiteral(" (") + colunas.join(QStringLiteral(", ")) +
           QStringLiteral(") VALUES (") + literais.join(QStringLiteral(", ")) + QStringLiteral(");");
}

/*
 * Builds a named report with optional filters through TCatalogoRelatorios and writes it to a PDF
 * file. Arguments are parsed in order: "--pdf" and its value are removed, the first remaining
 * argument is the report name, and every other argument must be a key=value filter. A
 * QGuiApplication must be running. A catalog error counts as a usage error. A shown message, an
 * empty-report text or a failed PDF write each return 1.
 */
#include "TComandoRelatorio.h"

#include "TApresentadorMensagem.h"
#include "TCatalogoRelatorios.h"
#include "TIbxUtils.h"
#include "TSaidaPdf.h"
#include "TSessaoCli.h"
#include "TUtilitarios.h"

#include <QDateTime>
#include <QFileInfo>
#include <QGuiApplication>

QString TComandoRelatorio::Uso() const {
    return QStringLiteral("  zorv-cli relatorio NOME [filtro=valor ...] --pdf ARQUIVO\n") +
           TCatalogoRelatorios::Uso();
}

int TComandoRelatorio::Executar(TContextoCli& contexto) {
    QStringList argumentos = contexto.argumentos;
    QString arquivo;
    const qsizetype pdf = argumentos.indexOf(QStringLiteral("--pdf"));
    // A "--pdf" given as the last argument leaves the file empty and stays in the list, so the
    // next check refuses it.
    if (pdf >= 0 && pdf + 1 < argumentos.size()) {
        arquivo = argumentos[pdf + 1];
        argumentos.remove(pdf, 2);
    }
    if (arquivo.isEmpty())
        return ErroUso(contexto, QStringLiteral("Informe o arquivo PDF com --pdf ARQUIVO."));
    if (argumentos.isEmpty())
        return ErroUso(contexto, QStringLiteral("Informe o nome do relatório."));
    // Checked before the session opens, so this requirement fails without touching the database.
    if (qobject_cast<QGuiApplication*>(QCoreApplication::instance()) == nullptr)
        return ErroUso(contexto, QStringLiteral("O relatório precisa do programa iniciado para gráficos."));
    const QString nome = argumentos.takeFirst();
    QMap<QString, QString> filtros;
    for (const QString& argumento : argumentos) {
        const qsizetype igual = argumento.indexOf(QLatin1Char('='));
        // An index of -1 (no "=") or 0 (empty key, as in "=x") is refused. "empresa=12" gives key
        // "empresa" and value "12", and "a=" gives an empty value. A repeated key keeps its last
        // value, because QMap::insert replaces.
        if (igual <= 0)
            return ErroUso(contexto, QStringLiteral("Filtro sem \"=\": %1").arg(argumento));
        filtros.insert(argumento.left(igual), argumento.mid(igual + 1));
    }

    TSessaoCli sessao(contexto.instalacao);
    if (!sessao.Pronta())
        return 1;
    // The current time is read once, here, for the whole report.
    const TCatalogoRelatorios catalogo(sessao.Banco(), contexto.instalacao.Pasta(),
                                       QDateTime::currentDateTime());
    const TCatalogoRelatorios::TResultado resultado = catalogo.Montar(nome, filtros);
    if (!resultado.erro.isEmpty())
        return ErroUso(contexto, resultado.erro);
    if (!resultado.mensagem.isEmpty()) {
        TUtilitarios::Instancia().ExibirMensagem(resultado.mensagem,
                                                 static_cast<int>(TTipoMensagem::Informacao), 0, QString(), 0,
                                                 TBotaoMensagem::OK);
        return 1;
    }
    if (!resultado.textoVazio.isEmpty()) {
        contexto.erro << resultado.textoVazio << '\n';
        return 1;
    }
    QString erro;
    // The document is dereferenced only after the error, message and empty-text checks have all
    // passed.
    if (!TSaidaPdf::Gravar(*resultado.documento, arquivo, erro)) {
        contexto.erro << erro << '\n';
        return 1;
    }
    // The absolute path is printed, so a relative --pdf argument shows where the file landed.
    contexto.saida << QStringLiteral("%1: %2 página(s) em %3\n")
                          .arg(nome)
                          .arg(resultado.documento->Paginas())
                          .arg(QFileInfo(arquivo).absoluteFilePath());
    return 0;
}

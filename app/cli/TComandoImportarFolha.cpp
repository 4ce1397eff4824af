/*
 * Imports a payroll file on a worker thread and reports the outcome. Executar starts a
 * TTarefaArquivo through TExecutorTarefa and runs a local event loop. The executor's signals move
 * the progress bar, a timer polls for an interrupt, and Concluida stores the outcome and leaves
 * the loop. The outcome then picks the catalogue messages. The inconsistencies are read from the
 * database when --relatorio asks for them or a refusal needs them.
 */
#include "TComandoImportarFolha.h"

#include "TArvore.h"
#include "TBarraProgresso.h"
#include "TExecutorTarefa.h"
#include "TIbxUtils.h"
#include "TInconsistencia.h"
#include "TInterrupcaoCli.h"
#include "TSessaoCli.h"
#include "TTarefaArquivo.h"
#include "TTextoInconsistencia.h"
#include "TTextoTerminal.h"

#include <QEventLoop>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTimer>

namespace {

// The catalogue text of a message number, "NNNN - text".
QString TextoMensagem(TIbxUtils& banco, const QString& numero) {
    const auto linha =
        banco.Query(QStringLiteral("SELECT DE_MENSAGEM FROM SFGTBT13_MENSAGEM_SISTEMA WHERE NU_MENSAGEM = ?"),
                    {numero.toInt()});
    // A number missing from the catalogue still gives "NNNN - " with no text.
    const QString texto = linha->Vazio() ? QString() : linha->Valor(0).AsString().trimmed();
    return numero.rightJustified(4, QLatin1Char('0')) + QStringLiteral(" - ") + texto;
}

QJsonArray Inconsistencias(TIbxUtils& banco) {
    QJsonArray linhas;
    TInconsistencia inconsistencias(&banco);
    // An unreadable list gives an empty array, not an error.
    if (!inconsistencias.ListarFolha())
        return linhas;
    for (; !inconsistencias.Fim(); inconsistencias.Proximo()) {
        const QString conteudo = inconsistencias.ConteudoCampo().trimmed();
        const QString texto = TTextoInconsistencia::Texto(inconsistencias);
        linhas.append(QJsonObject{
            {"mensagem", QString::number(inconsistencias.Mensagem()).rightJustified(4, QLatin1Char('0'))},
            {"registro", inconsistencias.Registro().trimmed()},
            {"linha", inconsistencias.Linha()},
            {"conteudo", conteudo},
            {"texto", texto}});
    }
    return linhas;
}

} // namespace

int TComandoImportarFolha::Executar(TContextoCli& contexto) {
    QStringList argumentos = contexto.argumentos;
    const bool relatorio = argumentos.removeAll(QStringLiteral("--relatorio")) > 0;
    if (argumentos.size() != 1)
        return ErroUso(contexto, QStringLiteral("Informe o arquivo de folha a importar."));
    const QString caminho = QFileInfo(argumentos.first()).absoluteFilePath();
    TSessaoCli inicio(contexto.instalacao);
    if (!inicio.Pronta())
        return 1;
    TArvore& arvore = TArvore::Instancia();
    arvore.Construir(); // a new installation has no tree yet: the import creates the root

    const QStringList etapas = TTarefaArquivo::Etapas(TTarefaArquivo::ImportacaoFolha);
    TBarraProgresso barra(contexto.erro);
    TExecutorTarefa executor;
    QEventLoop laco;
    bool sucesso = false;
    bool cancelado = false;
    QString mensagem;
    QObject::connect(&executor, &TExecutorTarefa::MaximoDefinido, &laco,
                     [&](int maximo) { barra.Maximo(maximo); });
    QObject::connect(&executor, &TExecutorTarefa::Avancou, &laco,
                     [&](bool cresce) { barra.Avancar(cresce); });
    QObject::connect(&executor, &TExecutorTarefa::EtapaMarcada, &laco, [&](int etapa) {
        // Stages arrive 1-based, so stage 1 shows etapas[0]; numbers outside the list leave the
        // bar's label as it was.
        if (etapa >= 1 && etapa <= etapas.size())
            barra.Etapa(etapas.at(etapa - 1));
    });
    QObject::connect(&executor, &TExecutorTarefa::Concluida, &laco,
                     [&](bool ok, bool foiCancelado, const QString& numero) {
                         sucesso = ok;
                         cancelado = foiCancelado;
                         mensagem = numero;
                         // Quitting the loop returns control from laco.exec() below.
                         laco.quit();
                     });
    {
        // Ctrl+C or SIGTERM cancels the task: it stops before its next line and rolls back.
        const TInterrupcaoCli::TTrecho trecho;
        QTimer vigia;
        // Every 20 ms the timer checks whether an interrupt was requested and, if so, asks the
        // executor to cancel.
        QObject::connect(&vigia, &QTimer::timeout, &laco, [&executor] {
            if (TInterrupcaoCli::Pedida())
                executor.Cancelar();
        });
        vigia.start(20);
        executor.Iniciar(std::make_unique<TTarefaArquivo>(TTarefaArquivo::ImportacaoFolha, caminho,
                                                          &inicio.Banco(), &arvore));
        laco.exec();
        // Called after the loop ends and before the database is read again below.
        executor.Aguardar();
    }
    if (!contexto.json)
        barra.Terminar(sucesso);

    // Refused means the task neither succeeded nor was cancelled.
    const bool recusado = !sucesso && !cancelado;
    // Inconsistencies are read only for the report or for a refusal, whose whole-file causes are
    // taken from them.
    const QJsonArray inconsistencias = relatorio || recusado ? Inconsistencias(inicio.Banco()) : QJsonArray();
    QStringList mensagens;
    // The branches exclude each other. A success gives messages 0074 and 0075. A task ending with
    // number "0396" gives only that message's text. Any other refusal gives 0209 plus the
    // whole-file causes, and a plain cancellation gives none.
    if (sucesso) {
        mensagens << TextoMensagem(inicio.Banco(), QStringLiteral("0074"));
        // The question the desktop asks after an import: here, how to do it.
        mensagens << TextoMensagem(inicio.Banco(), QStringLiteral("0075")) +
                         QStringLiteral(" Para solicitar: zorv-cli solicitar-saldo");
    }
    else if (mensagem == u"0396")
        mensagens << TextoMensagem(inicio.Banco(), mensagem);
    else if (recusado) {
        mensagens << QStringLiteral("0209 - Não foi possível finalizar a validação do arquivo.");
        // What refuses the file as a whole (it cannot be read, it is not a payroll file) is
        // its cause: said without the report.
        for (const QJsonValue& valor : inconsistencias) {
            const QJsonObject i = valor.toObject();
            // Entries with a line of 0 or less belong to the file as a whole rather than to one of
            // its lines.
            if (i["linha"].toInt() <= 0)
                mensagens << i["mensagem"].toString() + QStringLiteral(" - ") + i["texto"].toString();
        }
    }
    const QString resultado = sucesso     ? QStringLiteral("importado")
                              : cancelado ? QStringLiteral("interrompido")
                                          : QStringLiteral("recusado");
    // With --json the output is one indented object; "inconsistencias" is added only with
    // --relatorio, even when a refusal read them.
    if (contexto.json) {
        QJsonObject saida{{"resultado", resultado}, {"mensagens", QJsonArray::fromStringList(mensagens)}};
        if (relatorio)
            saida.insert("inconsistencias", inconsistencias);
        contexto.saida << QJsonDocument(saida).toJson(QJsonDocument::Indented);
    } else {
        for (const QString& linha : mensagens)
            contexto.saida << TTextoTerminal::Visivel(linha) << '\n';
        // Without --relatorio the loop runs over an empty array.
        for (const QJsonValue& valor : relatorio ? inconsistencias : QJsonArray()) {
            const QJsonObject i = valor.toObject();
            contexto.saida << "Linha " << i["linha"].toInt() << "  registro "
                           << TTextoTerminal::Visivel(i["registro"].toString()) << "  "
                           << i["mensagem"].toString() << " - "
                           << TTextoTerminal::Visivel(i["texto"].toString()) << '\n';
        }
    }
    return sucesso ? 0 : 1;
}

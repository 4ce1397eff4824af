/*
 * Handles the FGTS index tables in three forms: importing an index file, publishing one from data
 * files, and filling synthetic demonstration tables for a notice month. Executar dispatches on the
 * first argument. Each form opens its own session, runs one service object (TImportacaoIndices,
 * TPublicacaoIndices or TIndicesDemonstracao) and reports its result. Import and demonstration
 * both reload the environment's dates afterwards, and their text outputs say that any open
 * collection was erased.
 */
#include "TComandoIndices.h"

#include "TAmbiente.h"
#include "TApresentadorMensagem.h"
#include "TBarraProgresso.h"
#include "TIbxUtils.h"
#include "TImportacaoIndices.h"
#include "TIndicesDemonstracao.h"
#include "TInterrupcaoCli.h"
#include "TPastas.h"
#include "TProgressoTerminal.h"
#include "TPublicacaoIndices.h"
#include "TRegistro.h"
#include "TSessaoCli.h"
#include "TTextoTerminal.h"
#include "TUtilitarios.h"

#include <QDate>
#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QJsonDocument>
#include <QJsonObject>

namespace {
// Printed at the top of the demonstration's text output and carried as "aviso" in its JSON.
const QString kAviso =
    QStringLiteral("ATENÇÃO: tabelas SINTÉTICAS de demonstração, geradas por um modelo simples; "
                   "NÃO são os índices oficiais. Valores calculados com elas não são valores devidos. "
                   "Importe a tabela oficial antes de recolher.");

QString Texto(const QDate& data) {
    return data.toString(QStringLiteral("dd/MM/yyyy"));
}
} // namespace

int TComandoIndices::Executar(TContextoCli& contexto) {
    const QString forma = contexto.argumentos.value(0);
    if (forma == QLatin1String("importar"))
        return Importar(contexto);
    if (forma == QLatin1String("publicar"))
        return Publicar(contexto);
    // Every other first word, "demo" included, goes to Demonstracao, which rejects anything but
    // "demo --edital AAAA-MM".
    return Demonstracao(contexto);
}

int TComandoIndices::Importar(TContextoCli& contexto) {
    if (contexto.argumentos.size() != 2)
        return ErroUso(contexto, QStringLiteral("Informe o arquivo de índices."));
    const QString arquivo = QFileInfo(contexto.argumentos[1]).absoluteFilePath();
    TSessaoCli inicio(contexto.instalacao);
    if (!inicio.Pronta())
        return 1;
    TUtilitarios& utilitarios = TUtilitarios::Instancia();
    // The working folder is the transmission software's (empty when there is none: "TI0227").
    const QString pasta = TPastas::PastaTempCanal(TRegistro());
    TBarraProgresso barra(contexto.erro);
    bool ok = false;
    QString codigo;
    QString texto;
    {
        TProgressoTerminal progresso(barra, {QStringLiteral("Verificando o arquivo de índices"),
                                             QStringLiteral("Aguarde. Importando Índices do FGTS..."),
                                             QStringLiteral("Recalculando complementos de saldo")});
        TImportacaoIndices importacao(inicio.Banco(), &progresso);
        ok = importacao.Importar(arquivo, pasta);
        codigo = importacao.CodigoErro();
        texto = importacao.TextoErro();
        barra.Terminar(ok);
    }
    if (!ok) {
        // An interrupted import ends with code 1 and no message.
        if (TInterrupcaoCli::Pedida())
            return 1;
        // The error code is shown as a catalogue message with the "TI" prefix.
        utilitarios.ExibirMensagem(QStringLiteral("TI") + codigo, 2, 0, QString(), 0, TBotaoMensagem::OK);
        if (!texto.isEmpty())
            contexto.erro << TTextoTerminal::Visivel(texto) << '\n';
        if (pasta.isEmpty())
            contexto.erro << "A pasta de trabalho é Caminho/VASK/TEMP, com o valor \"Caminho\" da chave "
                             "Ambiente do software de transmissão (docs/canal.md).\n";
        return 1;
    }
    // After a successful import the environment reloads its dates from the database.
    inicio.Ambiente().RecarregarDatas(inicio.Banco());
    utilitarios.ExibirMensagem(QStringLiteral("TI0074"), 2, 0, QString(), 0, TBotaoMensagem::OK);
    contexto.saida << "O movimento aberto, se havia, foi apagado: informe nova data de recolhimento.\n";
    return 0;
}

int TComandoIndices::Publicar(TContextoCli& contexto) {
    if (contexto.argumentos.size() != 3)
        return ErroUso(contexto, QStringLiteral("Informe a pasta dos arquivos de dados e o arquivo a criar."));
    const QString pasta = QFileInfo(contexto.argumentos[1]).absoluteFilePath();
    const QString arquivo = QFileInfo(contexto.argumentos[2]).absoluteFilePath();
    // The destination folder is checked before the temporary work folder and the session are
    // created.
    if (!QFileInfo(arquivo).absoluteDir().exists())
        return ErroUso(contexto,
                       QStringLiteral("A pasta do arquivo não existe: ") + QFileInfo(arquivo).absolutePath());
    // QTemporaryDir deletes its folder when it goes out of scope at return.
    QTemporaryDir trabalho;
    if (!trabalho.isValid()) {
        contexto.erro << "Não foi possível criar uma pasta de trabalho.\n";
        return 1;
    }
    TSessaoCli inicio(contexto.instalacao);
    if (!inicio.Pronta())
        return 1;
    TPublicacaoIndices publicacao(inicio.Banco());
    if (!publicacao.Publicar(pasta, arquivo, trabalho.path())) {
        contexto.erro << TTextoTerminal::Visivel(publicacao.Erro()) << '\n';
        return 1;
    }
    // Comandos is printed as the number of lines in the file written.
    contexto.saida << "Arquivo de índices gravado em " << TTextoTerminal::Visivel(arquivo) << " ("
                   << publicacao.Comandos() << " linhas)\n";
    return 0;
}

int TComandoIndices::Demonstracao(TContextoCli& contexto) {
    const QStringList& args = contexto.argumentos;
    if (args.size() != 3 || args[0] != QLatin1String("demo") || args[1] != QLatin1String("--edital"))
        return ErroUso(contexto, QStringLiteral("Forma desconhecida do comando indices."));
    // The month gets a first day: "1967-02" becomes "1967-02-01", the earliest date accepted. Text
    // not in AAAA-MM form gives an invalid date.
    const QDate edital = QDate::fromString(args[2] + QStringLiteral("-01"), QStringLiteral("yyyy-MM-dd"));
    // Years above 9997 are refused, so the last month accepted is 9997-12; the answer is code 2
    // with the accepted range.
    if (!edital.isValid() || edital < QDate(1967, 2, 1) || edital.year() > 9997) {
        contexto.erro << "Mês de edital inválido: " << args[2] << " (AAAA-MM, de 1967-02 a 9997-12)\n";
        return 2;
    }
    TSessaoCli inicio(contexto.instalacao);
    if (!inicio.Pronta())
        return 1;
    TIndicesDemonstracao indices(inicio.Banco());
    if (!indices.Preencher(edital)) {
        // A refused fill shows its error code as a "TI" catalogue message.
        TUtilitarios::Instancia().ExibirMensagem(QStringLiteral("TI") + indices.CodigoErro(), 1, 0, QString(),
                                                 0, 4);
        return 1;
    }
    inicio.Ambiente().RecarregarDatas(inicio.Banco());
    const TResumoIndicesDemonstracao& r = indices.Resumo();
    // The JSON object carries the same summary, flags itself as synthetic and leaves out the
    // closing line about the open collection.
    if (contexto.json) {
        QJsonObject objeto;
        objeto[QStringLiteral("sintetico")] = true;
        objeto[QStringLiteral("aviso")] = kAviso;
        objeto[QStringLiteral("edital")] = r.edital.toString(QStringLiteral("yyyy-MM"));
        objeto[QStringLiteral("diasUteis")] = r.diasUteis;
        objeto[QStringLiteral("primeiroDiaUtil")] = Texto(r.primeiroDiaUtil);
        objeto[QStringLiteral("ultimoDiaUtil")] = Texto(r.ultimoDiaUtil);
        objeto[QStringLiteral("linhasGuia")] = r.linhasGuia;
        objeto[QStringLiteral("linhasSimplificado")] = r.linhasSimplificado;
        objeto[QStringLiteral("linhasProrata")] = r.linhasProrata;
        objeto[QStringLiteral("primeiroRecolhimento")] = Texto(r.primeiroRecolhimento);
        objeto[QStringLiteral("ultimoRecolhimento")] = Texto(r.ultimoRecolhimento);
        contexto.saida << QJsonDocument(objeto).toJson(QJsonDocument::Indented);
        return 0;
    }
    // The text output is the warning, then one line per filled table with its row counts and the
    // date ranges from the summary.
    contexto.saida << kAviso << "\n\n"
                   << "Edital:                           " << r.edital.toString(QStringLiteral("MM/yyyy"))
                   << '\n'
                   << "SFGTBT15_DIA_UTIL:                " << r.diasUteis << " dias úteis de "
                   << Texto(r.primeiroDiaUtil) << " a " << Texto(r.ultimoDiaUtil) << '\n'
                   << "SFGTBT16_INDICE_GUIA_RESCISORIA:  " << r.linhasGuia << " linhas\n"
                   << "SFGTBT17_INDICE_SIMPLIFICADO:     " << r.linhasSimplificado << " competências\n"
                   << "SFGTBT18_INDICE_PRORATA:          " << r.linhasProrata << " datas de recolhimento de "
                   << Texto(r.primeiroRecolhimento) << " a " << Texto(r.ultimoRecolhimento) << '\n'
                   << "O movimento aberto, se havia, foi apagado: informe nova data de recolhimento.\n";
    return 0;
}

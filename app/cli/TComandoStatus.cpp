/*
 * Prints the installation's state as indented JSON or as aligned text. The state covers the
 * folder, the database path, the version, three configuration flags, the payment and pro-rata
 * dates, the index state, the company count and whether this would be a first run. Every database
 * read is done inside one try. Any std::exception goes to TratarExcecao and ends the command with
 * 1 before anything is printed. Both outputs are built from the same local values.
 */
#include "TComandoStatus.h"

#include "TAmbiente.h"
#include "TConsultasSistema.h"
#include "TConversao.h"
#include "TDataHora.h"
#include "TIbxUtils.h"
#include "TMarcaIndicesDemonstracao.h"
#include "TSessaoCli.h"
#include "TUtilitarios.h"

#include <QJsonDocument>
#include <QJsonObject>

namespace {
// Text output only: an empty date becomes "(nenhuma)", while JSON keeps the empty string.
QString TextoDataOuNenhuma(TDateTime data) {
    const QString texto = TConversao::TextoData(data);
    return texto.isEmpty() ? QStringLiteral("(nenhuma)") : texto;
}
} // namespace

int TComandoStatus::Executar(TContextoCli& contexto) {
    TSessaoCli sessao(contexto.instalacao);
    if (!sessao.Pronta())
        return 1;
    TIbxUtils& banco = sessao.Banco();
    TAmbiente& ambiente = sessao.Ambiente();

    int empresas = 0;
    bool primeiraExecucao = false;
    QString versao;
    TMarcaIndicesDemonstracao indicesDemonstracao(banco);
    bool demonstracao = false;
    try {
        demonstracao = indicesDemonstracao.Marcada();
        // Companies are the rows in state "E" or "A"; the first-run window opens only when the
        // table holds no row at all (not even the responsible party's).
        empresas = banco
                       .Query(QStringLiteral("SELECT COUNT(*) AS QUANTIDADE FROM SFGTBG02_EMPRESA "
                                             "WHERE IC_ESTADO_EMPRESA IN ('E', 'A')"))
                       ->Campo(QStringLiteral("QUANTIDADE"))
                       .AsInteger();
        primeiraExecucao = !sessao.Inicializacao().PossuiEmpresa();
        // The version text is trimmed before printing.
        versao = TConsultasSistema(banco).TextoVersao(true).trimmed();
    } catch (const std::exception& falha) {
        TUtilitarios::Instancia().TratarExcecao(falha);
        return 1;
    }
    const TConfiguracao& configuracao = ambiente.Configuracao();
    // The index tables are loaded when they give a pro-rata notice date (the opening's own rule).
    const bool indicesCarregados = TDataHora::EhData(ambiente.DataEditalProrata());

    if (contexto.json) {
        QJsonObject objeto;
        objeto[QStringLiteral("instalacao")] = contexto.instalacao.Pasta();
        objeto[QStringLiteral("banco")] = banco.CaminhoBanco();
        objeto[QStringLiteral("versao")] = versao;
        objeto[QStringLiteral("selecionaArquivoTelvia")] = configuracao.SelecionaArquivoTelvia();
        objeto[QStringLiteral("logSql")] = configuracao.LogSql();
        objeto[QStringLiteral("gravaArquivo")] = configuracao.GravaArquivo();
        objeto[QStringLiteral("dataPagamento")] = TConversao::TextoData(ambiente.DataPagamento());
        objeto[QStringLiteral("dataEditalProrata")] = TConversao::TextoData(ambiente.DataEditalProrata());
        objeto[QStringLiteral("indicesDemonstracao")] = demonstracao;
        // "editalDemonstracao" is present only when the demonstration indices are marked,
        // formatted as yyyy-MM.
        if (demonstracao)
            objeto[QStringLiteral("editalDemonstracao")] =
                indicesDemonstracao.Edital().toString(QStringLiteral("yyyy-MM"));
        objeto[QStringLiteral("indicesCarregados")] = indicesCarregados;
        objeto[QStringLiteral("empresas")] = empresas;
        objeto[QStringLiteral("primeiraExecucao")] = primeiraExecucao;
        contexto.saida << QJsonDocument(objeto).toJson(QJsonDocument::Indented);
    } else {
        // LOGSQL is printed as S or N in text, while JSON stores it as a boolean.
        contexto.saida << "Instalação:             " << contexto.instalacao.Pasta() << '\n'
                       << "Banco de dados:         " << banco.CaminhoBanco() << '\n'
                       << "Versão:                 " << versao << '\n'
                       << "SELECIONA_ARQUIVO_TELVIA: " << configuracao.SelecionaArquivoTelvia() << '\n'
                       << "LOGSQL:                 " << (configuracao.LogSql() ? "S" : "N") << '\n'
                       << "GRAVA_ARQUIVO:          " << configuracao.GravaArquivo() << '\n'
                       << "Data de pagamento:      " << TextoDataOuNenhuma(ambiente.DataPagamento()) << '\n'
                       << "Edital pro-rata:        " << TextoDataOuNenhuma(ambiente.DataEditalProrata())
                       << '\n'
                       << "Índices:                "
                       << (demonstracao ? TMarcaIndicesDemonstracao::Aviso(indicesDemonstracao.Edital())
                           : indicesCarregados ? QStringLiteral("tabelas carregadas")
                                               : QStringLiteral("tabelas não carregadas: importe a tabela "
                                                                "oficial de índices ou, para conhecer o "
                                                                "sistema, use zorv-cli indices demo "
                                                                "--edital AAAA-MM"))
                       << '\n'
                       << "Empresas cadastradas:   " << empresas << '\n';
        // Printed in text mode only; JSON carries the same fact as "primeiraExecucao".
        if (primeiraExecucao)
            contexto.saida
                << "Nenhuma empresa cadastrada: a primeira execução abriria a janela de entrada.\n";
    }
    // Once the data has been read, the command always exits with 0.
    return 0;
}

/*
 * Runs the "trabalhadores" command. It reads the tipo, inscricao, nome and pis fields and refuses
 * combinations that do not go together. It then opens a session and picks one of four listings of
 * the worker entity: by PIS, by company, by name or all. The entity's cursor is walked from
 * Primeiro to Fim, each bond becomes one JSON object, and TSaidaCli::Lista writes the array as a
 * table or as JSON. Usage errors return before the session opens, and a failed read shows the
 * register's message and answers 1.
 */
#include "TComandoTrabalhadores.h"

#include "TCadastroTrabalhador.h"
#include "TCamposCli.h"
#include "TConversao.h"
#include "TNumeroPesquisa.h"
#include "TResultadoCli.h"
#include "TSaidaCli.h"
#include "TSessaoCli.h"
#include "TTrabalhador.h"
#include "TVinculo.h"

#include <QJsonArray>
#include <QJsonObject>

int TComandoTrabalhadores::Executar(TContextoCli& contexto) {
    QString erro;
    auto campos = TCamposCli::Ler(
        contexto.argumentos,
        {QStringLiteral("tipo"), QStringLiteral("inscricao"), QStringLiteral("nome"), QStringLiteral("pis")},
        erro);
    if (!campos)
        return ErroUso(contexto, erro);
    // Either tipo or inscricao selects the company listing, and the next test demands both, so
    // "tipo=1" alone is a usage error.
    const bool porEmpresa =
        campos->Possui(QStringLiteral("tipo")) || campos->Possui(QStringLiteral("inscricao"));
    if (porEmpresa &&
        !(campos->Possui(QStringLiteral("tipo")) && campos->Possui(QStringLiteral("inscricao"))))
        return ErroUso(contexto, QStringLiteral("Informe tipo e inscricao juntos."));
    // tipo and inscricao are read even when absent, but they are used only when porEmpresa is
    // true.
    const int tipo = static_cast<int>(campos->Inteiro(QStringLiteral("tipo")));
    const qint64 inscricao = campos->Inteiro(QStringLiteral("inscricao"));
    const bool porNome = campos->Possui(QStringLiteral("nome"));
    const QString nome = campos->Pesquisa(QStringLiteral("nome"), TTrabalhador::TamanhoNome);
    // This one test reports any conversion error that Inteiro or Pesquisa left in the fields
    // above.
    if (!campos->Erro().isEmpty())
        return ErroUso(contexto, campos->Erro());
    const bool porPIS = campos->Possui(QStringLiteral("pis"));
    // pis excludes the other fields, so "pis=123 nome=JOSE" is refused as wrong usage.
    if (porPIS && (porEmpresa || porNome))
        return ErroUso(contexto, QStringLiteral("Informe pis sem tipo, inscricao e nome."));

    // The session opens only after every argument check has passed; when it is not ready, the
    // command answers 1 without writing anything here.
    TSessaoCli sessao(contexto.instalacao);
    if (!sessao.Pronta())
        return 1;
    TTrabalhador trabalhador;
    bool listou = false;
    // The branches are tested in this order: PIS, company, name, all. With both a company and
    // nome=, the company listing is chosen and the name is filtered in the loop below.
    if (porPIS)
        // As the locate dialog takes it: masked or bare, whole or by its leading digits.
        listou = trabalhador.PesquisarPorPIS(
            TNumeroPesquisa(campos->Texto(QStringLiteral("pis")), TNumeroPesquisa::DigitosPIS));
    else if (porEmpresa)
        listou = trabalhador.ListarPorEmpresa(tipo, inscricao);
    else if (porNome)
        listou = trabalhador.PesquisarPorNome(nome);
    else
        listou = trabalhador.ListarTrabalhadores();
    if (!listou)
        return TResultadoCli::FalhaLeitura(TCadastroTrabalhador::Prefixo, trabalhador.CodigoErro());

    QJsonArray linhas;
    for (trabalhador.Primeiro(); !trabalhador.Fim(); trabalhador.Proximo()) {
        // Within one company the name is matched as the name search of the register does.
        if (porEmpresa && porNome && !trabalhador.Nome().contains(nome))
            continue;
        const TVinculo& vinculo = trabalhador.Vinculo();
        QJsonObject linha;
        linha[QStringLiteral("tipo")] = vinculo.TipoInscricao();
        // The inscricao is written as 14 digits with leading zeros, for example 1234 becomes
        // "00000000001234".
        linha[QStringLiteral("inscricao")] =
            QStringLiteral("%1").arg(vinculo.Inscricao(), 14, 10, QChar(u'0'));
        linha[QStringLiteral("pis")] = trabalhador.PIS();
        linha[QStringLiteral("categoria")] = vinculo.Categoria();
        linha[QStringLiteral("admissao")] = TConversao::TextoData(vinculo.DataAdmissao());
        // The name is trimmed only for output; the filter above matches against the untrimmed
        // Nome().
        linha[QStringLiteral("nome")] = trabalhador.Nome().trimmed();
        linha[QStringLiteral("estadoMovimento")] = vinculo.EstadoMovimento();
        linhas.append(linha);
    }
    // These keys fix both the table's column order and the fields each row shows.
    TSaidaCli::Lista(contexto, linhas,
                     {QStringLiteral("tipo"), QStringLiteral("inscricao"), QStringLiteral("pis"),
                      QStringLiteral("categoria"), QStringLiteral("admissao"), QStringLiteral("nome"),
                      QStringLiteral("estadoMovimento")});
    return 0;
}

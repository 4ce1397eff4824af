/*
 * Builds the landscape company listing with two queries. The first reads companies in state R or A
 * and puts the one on the cursor into two header lines. The second lists companies in state E or A
 * by type and inscription, one detail line each. Inscricao, which other reports share, formats an
 * inscription according to its type.
 */
#include "TRelEmpresas.h"

#include "TCamposGuia.h"
#include "TDBUtils.h"

TRelEmpresas::TRelEmpresas(TDBUtils& banco) : m_Banco(banco) {}

QString TRelEmpresas::Inscricao(const TValor& tipo, const TValor& numero) {
    // NULL numbers and type 1 go to TCamposGuia::Inscricao; any other type is zero-filled to 12
    // digits through Digitos.
    if (numero.IsNull() || tipo.AsInteger() == 1)
        return TCamposGuia::Inscricao(tipo, numero);
    return TCamposGuia::Digitos(numero, 12);
}

TRelatorio TRelEmpresas::Montar() const {
    TRelatorio relatorio;
    relatorio.titulo = QStringLiteral("RELATÓRIO PARA CONFERÊNCIA");
    relatorio.subtitulo = QStringLiteral("RELAÇÃO DAS EMPRESAS CONSTANTES NA BASE");
    relatorio.paisagem = true;
    auto responsavel = m_Banco.Query(QStringLiteral(
        "SELECT NU_TIPO_INSO_EMPRA, NU_INSCRICAO, NO_RAZAO_SOCIAL, NO_CONTATO, NU_DDD, NU_TELEFONE, "
        "CO_ENDERECO_VIRTUAL_CONTATO FROM SFGTBG02_EMPRESA WHERE IC_ESTADO_EMPRESA IN ('R', 'A')"));
    // The fields are read from the cursor's current row without stepping, so only one responsible
    // company reaches the header; when there is none, the header stays empty. A company in state A
    // matches both queries.
    if (!responsavel->Vazio()) {
        auto campo = [&](const char* nome) -> const TValor& {
            return responsavel->Campo(QString::fromLatin1(nome));
        };
        relatorio.cabecalho << QStringLiteral("RESPONSÁVEL: ") +
                                   Inscricao(campo("NU_TIPO_INSO_EMPRA"), campo("NU_INSCRICAO")) +
                                   QStringLiteral(" - ") + campo("NO_RAZAO_SOCIAL").AsString().trimmed()
                            << QStringLiteral("CONTATO: ") + campo("NO_CONTATO").AsString().trimmed() +
                                   QStringLiteral("   TELEFONE: ") + TCamposGuia::Numero(campo("NU_DDD")) +
                                   QStringLiteral(" ") + TCamposGuia::Numero(campo("NU_TELEFONE")) +
                                   QStringLiteral("   E-MAIL: ") +
                                   campo("CO_ENDERECO_VIRTUAL_CONTATO").AsString().trimmed();
    }
    // There are eleven columns, and each detail line below gives its eleven values in this order.
    // The CNAE column takes NU_IBGE and the FPAS column takes NU_INSS.
    relatorio.colunas = {
        {QStringLiteral("INSCRIÇÃO"), 16, false},  {QStringLiteral("RAZÃO SOCIAL"), 24, false},
        {QStringLiteral("LOGRADOURO"), 22, false}, {QStringLiteral("BAIRRO"), 13, false},
        {QStringLiteral("CIDADE"), 13, false},     {QStringLiteral("UF"), 3, false},
        {QStringLiteral("CEP"), 9, false},         {QStringLiteral("TELEFONE"), 11, false},
        {QStringLiteral("CNAE"), 7, false},        {QStringLiteral("FPAS"), 5, false},
        {QStringLiteral("SIMPLES"), 6, false}};
    auto empresas = m_Banco.Query(QStringLiteral(
        "SELECT * FROM SFGTBG02_EMPRESA WHERE IC_ESTADO_EMPRESA IN ('E', 'A') ORDER BY NU_TIPO_INSO_EMPRA, "
        "NU_INSCRICAO"));
    for (empresas->Primeiro(); !empresas->Fim(); empresas->Proximo()) {
        auto campo = [&](const char* nome) -> const TValor& {
            return empresas->Campo(QString::fromLatin1(nome));
        };
        relatorio.linhas.push_back(TLinhaRelatorio::Detalhe(
            {Inscricao(campo("NU_TIPO_INSO_EMPRA"), campo("NU_INSCRICAO")),
             campo("NO_RAZAO_SOCIAL").AsString().trimmed(), campo("DE_LOGRADOURO").AsString().trimmed(),
             campo("NO_BAIRRO").AsString().trimmed(), campo("NO_LOCALIDADE").AsString().trimmed(),
             campo("SG_UF").AsString().trimmed(), TCamposGuia::Cep(campo("NU_CEP")),
             TCamposGuia::Numero(campo("NU_DDD")) + QStringLiteral(" ") +
                 TCamposGuia::Numero(campo("NU_TELEFONE")),
             TCamposGuia::Numero(campo("NU_IBGE")), TCamposGuia::Numero(campo("NU_INSS")),
             TCamposGuia::Numero(campo("NU_SIMPLES"))}));
    }
    return relatorio;
}

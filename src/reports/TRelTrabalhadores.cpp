/*
 * Builds the register listing of workers. One query left-joins each worker to its bonds and their
 * company, and the loop turns company changes into group lines and each row into a ten-column
 * detail line. TOrdem only chooses the column that sorts rows inside a company. NomeOrdem and
 * LerOrdem convert it to and from its filter name, and LerOrdem finds it by trying each value in
 * kOrdens.
 */
#include "TRelTrabalhadores.h"

#include "TCamposGuia.h"
#include "TDBUtils.h"
#include "TFormatacao.h"
#include "TRelEmpresas.h"

namespace {

// Every TOrdem value in declaration order. LerOrdem searches only these, so a value added to the
// enum has to be added here too before it can be read back.
constexpr TRelTrabalhadores::TOrdem kOrdens[] = {
    TRelTrabalhadores::TOrdem::PIS, TRelTrabalhadores::TOrdem::Nome, TRelTrabalhadores::TOrdem::Admissao,
    TRelTrabalhadores::TOrdem::Categoria};

} // namespace

QString TRelTrabalhadores::NomeOrdem(TOrdem ordem) {
    switch (ordem) {
    case TOrdem::PIS:
        return QStringLiteral("pis");
    case TOrdem::Nome:
        return QStringLiteral("nome");
    case TOrdem::Admissao:
        return QStringLiteral("admissao");
    case TOrdem::Categoria:
        return QStringLiteral("categoria");
    }
    // Reached only for a value outside the four enumerators.
    return QString();
}

bool TRelTrabalhadores::LerOrdem(const QString& nome, TOrdem& ordem) {
    for (const TOrdem candidata : kOrdens)
        if (NomeOrdem(candidata) == nome) {
            ordem = candidata;
            return true;
        }
    return false;
}

TRelTrabalhadores::TRelTrabalhadores(TDBUtils& banco) : m_Banco(banco) {}

TRelatorio TRelTrabalhadores::Montar(TOrdem ordem) const {
    QString coluna;
    // The order column is spliced into the SQL text with arg rather than bound as a parameter; it
    // only ever takes one of these four fixed names. Company type and inscription stay ahead of it
    // in the ORDER BY so rows remain grouped by company, and T.NU_PIS breaks ties.
    switch (ordem) {
    case TOrdem::PIS:
        coluna = QStringLiteral("T.NU_PIS");
        break;
    case TOrdem::Nome:
        coluna = QStringLiteral("T.NO_EMPREGADO");
        break;
    case TOrdem::Admissao:
        coluna = QStringLiteral("V.DT_ADMISSAO_VINCULO");
        break;
    case TOrdem::Categoria:
        coluna = QStringLiteral("V.NU_CATEGORIA");
        break;
    }
    // Workers without a bond come last (their company columns are NULL).
    auto linhas = m_Banco.Query(
        QStringLiteral(
            "SELECT T.NU_PIS, T.NO_EMPREGADO, T.NU_CTPS, T.NU_SERIE_CTPS, T.DT_NASCIMENTO, V.*, "
            "E.NO_RAZAO_SOCIAL FROM SFGTBG03_EMPREGADO T LEFT JOIN SFGTBG04_VINCULO_EMPREGATICIO V ON "
            "V.NU_PIS = T.NU_PIS LEFT JOIN SFGTBG02_EMPRESA E ON E.NU_TIPO_INSO_EMPRA = "
            "V.NU_TIPO_INSO_EMPRA AND E.NU_INSCRICAO = V.NU_INSCRICAO ORDER BY V.NU_TIPO_INSO_EMPRA NULLS "
            "LAST, V.NU_INSCRICAO, %1, T.NU_PIS")
            .arg(coluna));

    TRelatorio relatorio;
    relatorio.titulo = QStringLiteral("RELATÓRIO PARA CONFERÊNCIA");
    relatorio.subtitulo = QStringLiteral("RELAÇÃO DOS TRABALHADORES CONSTANTES NA BASE");
    relatorio.paisagem = true;
    relatorio.colunas = {
        {QStringLiteral("PIS/PASEP"), 13, false}, {QStringLiteral("NOME"), 28, false},
        {QStringLiteral("CTPS"), 12, false},      {QStringLiteral("NASCIMENTO"), 10, false},
        {QStringLiteral("CAT"), 4, false},        {QStringLiteral("TOMADOR"), 16, false},
        {QStringLiteral("ADMISSÃO"), 10, false},  {QStringLiteral("MOVIMENTAÇÃO"), 14, false},
        {QStringLiteral("OPÇÃO"), 10, false},     {QStringLiteral("AVISO"), 6, false}};
    // Starts at "-" because the key of a worker without a bond is the empty text and any bonded
    // key contains a slash. This way the first row always opens a group, including the
    // "TRABALHADORES SEM VÍNCULO" one.
    QString empresaAtual = QStringLiteral("-");
    for (linhas->Primeiro(); !linhas->Fim(); linhas->Proximo()) {
        auto campo = [&](const char* nome) -> const TValor& {
            return linhas->Campo(QString::fromLatin1(nome));
        };
        // Only a NULL inscription marks a worker without a bond. NULLS LAST puts all those rows
        // after the companies, so they fall under a single final group.
        const QString empresa = campo("NU_INSCRICAO").IsNull()
                                    ? QString()
                                    : campo("NU_TIPO_INSO_EMPRA").AsString() + QStringLiteral("/") +
                                          campo("NU_INSCRICAO").AsString();
        if (empresa != empresaAtual) {
            empresaAtual = empresa;
            relatorio.linhas.push_back(TLinhaRelatorio::Grupo(
                empresa.isEmpty()
                    ? QStringLiteral("TRABALHADORES SEM VÍNCULO")
                    : QStringLiteral("EMPRESA: ") +
                          TRelEmpresas::Inscricao(campo("NU_TIPO_INSO_EMPRA"), campo("NU_INSCRICAO")) +
                          QStringLiteral(" - ") + campo("NO_RAZAO_SOCIAL").AsString().trimmed()));
        }
        // A zero CTPS number leaves the column blank; otherwise the number and series are given as
        // 7 and 5 digits, joined by a slash.
        const QString ctps = campo("NU_CTPS").AsInt64() == 0
                                 ? QString()
                                 : TCamposGuia::Digitos(campo("NU_CTPS"), 7) + QStringLiteral("/") +
                                       TCamposGuia::Digitos(campo("NU_SERIE_CTPS"), 5);
        const QString tomador =
            campo("NU_INSCRICAO_TMDR").AsInt64() == 0
                ? QString()
                : TRelEmpresas::Inscricao(campo("NU_TIPO_INSO_TMDR"), campo("NU_INSCRICAO_TMDR"));
        // The movement column is blank only when the date is NULL and the code is also blank. With
        // either one present it prints "date - code".
        const QString movimentacao = campo("DT_MOVIMENTACAO_VINCULO").IsNull() &&
                                             campo("CO_MOVIMENTACAO").AsString().trimmed().isEmpty()
                                         ? QString()
                                         : TCamposGuia::Data(campo("DT_MOVIMENTACAO_VINCULO")) +
                                               QStringLiteral(" - ") +
                                               campo("CO_MOVIMENTACAO").AsString().trimmed();
        relatorio.linhas.push_back(TLinhaRelatorio::Detalhe(
            {TFormatacao::MascaraPIS(campo("NU_PIS").AsString()), campo("NO_EMPREGADO").AsString().trimmed(),
             ctps, TCamposGuia::Data(campo("DT_NASCIMENTO")), TCamposGuia::Digitos(campo("NU_CATEGORIA"), 2),
             tomador, TCamposGuia::Data(campo("DT_ADMISSAO_VINCULO")), movimentacao,
             TCamposGuia::Data(campo("DT_OPCAO")), TCamposGuia::Numero(campo("IC_AVISO_PREVIO"))}));
    }
    return relatorio;
}

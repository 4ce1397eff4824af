/*
 * Reads, for a set of bonds, their termination records and worker accounts with two queries. Both
 * queries join their table to the bond table and share one WHERE condition and its parameters, so
 * they select the same bonds. Each call to Ler replaces the previous reading. It indexes the
 * termination rows by the five-part bond key and groups the accounts by the same key in query
 * order. Rescisao and Contas then answer per bond from memory, so they are only meaningful after
 * LerParticipantes or LerVinculo.
 */
#include "TLeituraParticipantes.h"

#include "TDBUtils.h"
#include "TRescisao.h"

namespace {

// The bond of a row of a per-bond table (alias given) joined to its bond V.
QString JuncaoVinculo(const QString& alias) {
    // Joins on all five key columns, so a condition written on V filters either table the same
    // way.
    return QStringLiteral(" JOIN SFGTBG04_VINCULO_EMPREGATICIO V ON V.NU_TIPO_INSO_EMPRA = %1.NU_TIPO_INSO_EMPRA "
                          "AND V.NU_INSCRICAO = %1.NU_INSCRICAO AND V.NU_PIS = %1.NU_PIS "
                          "AND V.NU_CATEGORIA = %1.NU_CATEGORIA AND V.DT_ADMISSAO_VINCULO = %1.DT_ADMISSAO_VINCULO")
        .arg(alias);
}

} // namespace

TLeituraParticipantes::TLeituraParticipantes(TDBUtils& banco) : m_Banco(banco) {}

TLeituraParticipantes::TChave TLeituraParticipantes::Chave(const TChaveVinculo& chave) {
    return {chave.tipoInscricao, chave.inscricao, chave.pis, chave.categoria, chave.admissao};
}

void TLeituraParticipantes::LerParticipantes(int tipo, qint64 inscricao) {
    QString condicao = QStringLiteral("V.IC_ESTADO_MOVIMENTO = 1");
    TParametros parametros;
    // A value of 0 or less adds no filter. Parameters are appended in the same order as their
    // placeholders.
    if (tipo > 0) {
        condicao += QStringLiteral(" AND V.NU_TIPO_INSO_EMPRA = ?");
        parametros.emplace_back(tipo);
    }
    if (inscricao > 0) {
        condicao += QStringLiteral(" AND V.NU_INSCRICAO = ?");
        parametros.emplace_back(inscricao);
    }
    Ler(condicao, parametros);
}

void TLeituraParticipantes::LerVinculo(const TChaveVinculo& chave) {
    Ler(TChaveVinculo::Condicao(QStringLiteral("V.")), chave.Parametros());
}

void TLeituraParticipantes::Ler(const QString& condicao, const TParametros& parametros) {
    // Both maps are cleared and m_Rescisoes is replaced, so nothing from an earlier reading
    // survives.
    m_LinhaRescisao.clear();
    m_Contas.clear();
    m_Rescisoes = m_Banco.Query(QStringLiteral("SELECT ") + TRescisao::Colunas(QStringLiteral("R.")) +
                                    QStringLiteral(" FROM SFGTBG06_INFORMACAO_RESCISAO R") +
                                    JuncaoVinculo(QStringLiteral("R")) + QStringLiteral(" WHERE ") + condicao,
                                parametros);
    for (int i = 0; i < m_Rescisoes->Quantidade(); ++i) {
        // The cursor is positioned on row i so that DaLinha reads that row's key. try_emplace
        // keeps the first row of a repeated key.
        m_Rescisoes->IrPara(i);
        m_LinhaRescisao.try_emplace(Chave(TChaveVinculo::DaLinha(*m_Rescisoes)), i);
    }

    // Ordered by the bank's account number, as each bond's accounts are read one bond at a time.
    const auto contas = m_Banco.Query(
        QStringLiteral("SELECT C.NU_TIPO_INSO_EMPRA, C.NU_INSCRICAO, C.NU_PIS, C.NU_CATEGORIA, "
                       "C.DT_ADMISSAO_VINCULO, C.NU_SITUACAO_CONTA_EMPREGADO, C.DT_GRAVACAO_ARQUIVO, "
                       "C.NU_SITUACAO_PIS, C.VR_SALDO_RESCISORIO, C.DT_CREDITO_JUROS "
                       "FROM SFGTBG10_CONTA_EMPREGADO_FGTS C") +
            JuncaoVinculo(QStringLiteral("C")) + QStringLiteral(" WHERE ") + condicao +
            QStringLiteral(" ORDER BY C.NU_EMPREGADO_TAVRA"),
        parametros);
    for (contas->Primeiro(); !contas->Fim(); contas->Proximo()) {
        TContaParticipante conta;
        const TValor& situacao = contas->Valor(5);
        // The NULL flag is kept apart from the integer, so callers can tell a NULL situation from
        // any situation number.
        conta.situacaoNula = situacao.IsNull();
        conta.situacao = situacao.AsInteger();
        conta.gravacao = contas->Valor(6).AsDateTime();
        conta.situacaoPIS = contas->Valor(7).AsInteger();
        conta.saldo = contas->Valor(8).AsFloat();
        conta.credito = contas->Valor(9).AsDate();
        // push_back in query order keeps each bond's accounts ordered by NU_EMPREGADO_TAVRA.
        m_Contas[Chave(TChaveVinculo::DaLinha(*contas))].push_back(conta);
    }
}

std::unique_ptr<TResultado> TLeituraParticipantes::Rescisao(const TChaveVinculo& chave) const {
    std::vector<TResultado::Linha> linhas;
    if (m_Rescisoes && chave.Completa()) {
        const auto linha = m_LinhaRescisao.find(Chave(chave));
        if (linha != m_LinhaRescisao.end())
            linhas.push_back(m_Rescisoes->LinhaEm(linha->second));
    }
    // Before any reading, the result has no columns and no rows. The row found is copied into the
    // new result.
    return std::make_unique<TResultado>(m_Rescisoes ? m_Rescisoes->Colunas() : QStringList(), std::move(linhas));
}

const std::vector<TContaParticipante>& TLeituraParticipantes::Contas(const TChaveVinculo& chave) const {
    // A static empty vector lets a missing bond get a reference too. Returned references stay
    // valid only until the next reading clears m_Contas.
    static const std::vector<TContaParticipante> nenhuma;
    const auto contas = m_Contas.find(Chave(chave));
    return contas == m_Contas.end() ? nenhuma : contas->second;
}

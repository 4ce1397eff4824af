/*
 * Answers index lookups with lazy caches held in memory. On a miss, Simplificado and Guia read
 * every row of the edition (for Guia, of the edition and payment date) in one query and cache the
 * whole set, so later lookups in that set need no query. Prorata caches one row per edition and
 * payment date. Dates are reduced to whole day numbers, so times within a day share an entry.
 * Returned pointers point into the caches and stay valid until Esquecer clears them. JAM picks a
 * column from the simplified row, and RegistrarIndiceAusente records the inconsistency a caller
 * raises when JAM reports a missing row.
 */
#include "TIndicesCalculo.h"

#include "TChaveVinculo.h"
#include "TConversao.h"
#include "TDBUtils.h"
#include "TInconsistencia.h"

#include <QDate>
#include <cmath>

namespace {

constexpr int kMensagemIndiceAusente = 372;
constexpr int kArquivoFechamento = 3;

// Drops the time of day, so every moment of one day gives the same cache key.
int NumeroDia(TDateTime data) {
    return static_cast<int>(std::floor(data));
}

// Must list the columns in the order of the enum Coluna, 18 in all, because Simplificado copies
// result column c + 1 into slot c.
const QString kColunasSimplificado = QStringLiteral(
    "IN_JAM_OPCAO_67, IN_JAM_OPCAO_68, IN_JAM_OPCAO_69, IN_JAM_OPCAO_70, IN_JAM_OPCAO_ATE_0971, "
    "IN_JAM_OPCAO_MAIOR_0971, IN_SIMPLIFICADO_1_OPCAO_67, IN_SIMPLIFICADO_2_OPCAO_67, "
    "IN_SIMPLIFICADO_1_OPCAO_68, IN_SIMPLIFICADO_2_OPCAO_68, IN_SIMPLIFICADO_1_OPCAO_69, "
    "IN_SIMPLIFICADO_2_OPCAO_69, IN_SIMPLIFICADO_1_OPCAO_70, IN_SIMPLIFICADO_2_OPCAO_70, "
    "IN_SMPLO_1_OPCAO_ATE_0971, IN_SMPLO_2_OPCAO_ATE_0971, IN_SMPLO_1_OPCAO_MAIOR_0971, "
    "IN_SMPLO_2_OPCAO_MAIOR_0971");

// The last option date of the columns "ATE_0971".
const QDate kLimiteOpcao0971(1971, 9, 23);

} // namespace

TIndicesCalculo::TIndicesCalculo(TDBUtils& banco) : m_Banco(banco) {}

TIndicesCalculo::~TIndicesCalculo() = default;

// Packs two day numbers into one key, with the first day in the high 32 bits and the second, as
// unsigned, in the low 32 bits. For example, days 45000 and 45010 give 45000 × 2^32 + 45010, so
// distinct pairs never collide.
qint64 TIndicesCalculo::Par(TDateTime a, TDateTime b) {
    return (static_cast<qint64>(NumeroDia(a)) << 32) ^
           static_cast<qint64>(static_cast<quint32>(NumeroDia(b)));
}

void TIndicesCalculo::Esquecer() {
    m_Simplificado.clear();
    m_Guia.clear();
    m_Prorata.clear();
}

const TIndicesCalculo::TLinhaSimplificado* TIndicesCalculo::Simplificado(TDateTime edital,
                                                                         TDateTime competencia) {
    if (!TDataHora::EhData(edital) || !TDataHora::EhData(competencia))
        return nullptr;
    // The first lookup of an edition loads all of its competences. An edition with no rows still
    // caches an empty map, so it is not queried again.
    auto edicao = m_Simplificado.find(NumeroDia(edital));
    if (edicao == m_Simplificado.end()) {
        std::unordered_map<int, TLinhaSimplificado> linhas;
        const auto resultado =
            m_Banco.Query("SELECT DT_COMPETENCIA_SIMPLIFICADO, " + kColunasSimplificado +
                              " FROM SFGTBT17_INDICE_SIMPLIFICADO WHERE DT_EDITAL_SIMPLIFICADO = ?",
                          {TValor::Data(edital)});
        for (int i = 0; i < resultado->Quantidade(); ++i) {
            const TResultado::Linha& linha = resultado->LinhaEm(i);
            // A row without a competence date has no key to be found by, so it is skipped.
            if (linha.at(0).IsNull())
                continue;
            TLinhaSimplificado valores{};
            for (size_t c = 0; c < valores.size(); ++c)
                valores[c] = linha.at(c + 1).AsFloat();
            // emplace leaves an existing entry untouched, so a repeated competence keeps the row
            // read first.
            linhas.emplace(NumeroDia(linha.at(0).AsDateTime()), valores);
        }
        edicao = m_Simplificado.emplace(NumeroDia(edital), std::move(linhas)).first;
    }
    auto linha = edicao->second.find(NumeroDia(competencia));
    return linha == edicao->second.end() ? nullptr : &linha->second;
}

const TIndicesCalculo::TLinhaGuia* TIndicesCalculo::Guia(TDateTime edital, TDateTime vencimento,
                                                         TDateTime pagamento) {
    if (!TDataHora::EhData(edital) || !TDataHora::EhData(vencimento) || !TDataHora::EhData(pagamento))
        return nullptr;
    // The cache is keyed by edition and payment date together, because the query filters on both.
    // The due date then selects within the loaded set.
    const qint64 chave = Par(edital, pagamento);
    auto edicao = m_Guia.find(chave);
    if (edicao == m_Guia.end()) {
        std::unordered_map<int, TLinhaGuia> linhas;
        const auto resultado =
            m_Banco.Query(QStringLiteral("SELECT DT_VENCIMENTO, VR_INDICE, VR_INDICE_MULTA_RESCISORIA "
                                         "FROM SFGTBT16_INDICE_GUIA_RESCISORIA WHERE DT_EDITAL_GUIA = ? "
                                         "AND DT_RCLTO_INDICE_RESCISORIA = ?"),
                          {TValor::Data(edital), TValor::Data(pagamento)});
        for (int i = 0; i < resultado->Quantidade(); ++i) {
            const TResultado::Linha& linha = resultado->LinhaEm(i);
            if (linha.at(0).IsNull())
                continue;
            linhas.emplace(NumeroDia(linha.at(0).AsDateTime()),
                           TLinhaGuia{linha.at(1).AsFloat(), linha.at(2).AsFloat()});
        }
        edicao = m_Guia.emplace(chave, std::move(linhas)).first;
    }
    auto linha = edicao->second.find(NumeroDia(vencimento));
    return linha == edicao->second.end() ? nullptr : &linha->second;
}

const TIndicesCalculo::TLinhaProrata* TIndicesCalculo::Prorata(TDateTime edital, TDateTime pagamento) {
    if (!TDataHora::EhData(edital) || !TDataHora::EhData(pagamento))
        return nullptr;
    const qint64 chave = Par(edital, pagamento);
    auto linha = m_Prorata.find(chave);
    if (linha == m_Prorata.end()) {
        // A missing row is cached too (false flag), so a pair without a pro-rata row costs one
        // query and not one per bond.
        std::pair<bool, TLinhaProrata> valor{false, {}};
        const auto resultado = m_Banco.Query(
            QStringLiteral(
                "SELECT IN_ATRASO_2_MESES, IN_ATRASO_1_MES, IN_ATRASO_MES FROM SFGTBT18_INDICE_PRORATA "
                "WHERE DT_EDITAL_PRORATA = ? AND DT_RECOLHIMENTO_PRORATA = ?"),
            {TValor::Data(edital), TValor::Data(pagamento)});
        if (!resultado->Vazio()) {
            const TResultado::Linha& primeira = resultado->LinhaEm(0);
            // Only the first row returned is used.
            valor = {true, {primeira.at(0).AsFloat(), primeira.at(1).AsFloat(), primeira.at(2).AsFloat()}};
        }
        linha = m_Prorata.emplace(chave, valor).first;
    }
    return linha->second.first ? &linha->second.second : nullptr;
}

double TIndicesCalculo::JAM(int categoria, TDateTime competencia, TDateTime opcao, TDateTime edital,
                            bool& linhaAusente) {
    linhaAusente = false;
    const TLinhaSimplificado* linha = Simplificado(edital, competencia);
    if (linha == nullptr) {
        linhaAusente = true;
        return -1;
    }
    // Category 2 is answered before the option date is looked at, so an invalid option date still
    // gets the value of the column for options after 22/09/1971.
    if (categoria == 2)
        return (*linha)[JAMMaior0971];
    const QDate dataOpcao = TDataHora::ParaData(opcao);
    // An invalid option date becomes year 0. That is neither a listed year nor after 1970, so it
    // returns -1 with linhaAusente left false.
    const int ano = dataOpcao.isValid() ? dataOpcao.year() : 0;
    switch (ano) {
    case 1967:
        return (*linha)[JAM67];
    case 1968:
        return (*linha)[JAM68];
    case 1969:
        return (*linha)[JAM69];
    case 1970:
        return (*linha)[JAM70];
    default:
        break;
    }
    if (ano > 1970)
        return dataOpcao < kLimiteOpcao0971 ? (*linha)[JAMAte0971] : (*linha)[JAMMaior0971];
    return -1;
}

void TIndicesCalculo::RegistrarIndiceAusente(const TChaveVinculo& chave, TDateTime competencia) {
    TInconsistencia inconsistencia(&m_Banco);
    inconsistencia.DefinirArquivo(kArquivoFechamento);
    inconsistencia.DefinirMensagem(kMensagemIndiceAusente);
    inconsistencia.DefinirTipoInscricaoEmpresa(QString::number(chave.tipoInscricao));
    inconsistencia.DefinirInscricaoEmpresa(QString::number(chave.inscricao));
    // The competence is written as month and year, and the bond's numeric key parts are turned
    // into text with QString::number.
    inconsistencia.DefinirConteudoCampo(
        TConversao::DataFormatada(QStringLiteral("mm/yyyy"), competencia, true));
    inconsistencia.DefinirPIS(QString::number(chave.pis));
    inconsistencia.DefinirCategoria(QString::number(chave.categoria));
    inconsistencia.DefinirDataAdmissao(
        TConversao::DataFormatada(QStringLiteral("ddmmyyyy"), chave.admissao, true));
    inconsistencia.Incluir();
}

/*
 * Builds the figures of one worker's collection details from a fresh calculation of the bond. The
 * calculation object is created on the first fill and then reused. A failed calculation shows its
 * error and returns before the figures are touched. On success the four parts, the totals and the
 * company and worker texts are built in a local value and assigned as a whole.
 */
#include "TDetalhesRecolhimento.h"

#include "TAmbiente.h"
#include "TCalculo.h"
#include "TConsultasSistema.h"
#include "TConversao.h"
#include "TDecimal.h"
#include "TEmpresa.h"
#include "TFormatacao.h"
#include "TRescisao.h"
#include "TTrabalhador.h"
#include "TUtilitarios.h"
#include "TVinculo.h"

namespace {
// Indexed by part number, in the same order as the calculation's parts and the bases array.
const char* const kTitulos[4] = {"Mês Anterior à Rescisão", "Mês de Rescisão", "Aviso Prévio Indenizado",
                                 "Multa Rescisória"};

// Converts a whole number of cents back to reais: 12345 gives 123.45.
double Reais(qint64 centavos) {
    return static_cast<double>(centavos) / 100;
}
} // namespace

TDetalhesRecolhimento::TDetalhesRecolhimento(TDBUtils& banco, TAmbiente& ambiente, TUtilitarios& utilitarios)
    : m_Banco(banco), m_Ambiente(ambiente), m_Utilitarios(utilitarios) {}

TDetalhesRecolhimento::~TDetalhesRecolhimento() = default;

bool TDetalhesRecolhimento::Preencher(TVinculo& vinculo) {
    if (!m_Calculo) {
        m_Calculo = std::make_unique<TCalculo>(&m_Banco);
        // The empty callback means an absent index is not recorded as an inconsistency during this
        // recalculation.
        m_Calculo->DefinirRegistroIndiceAusente([](const TChaveVinculo&, TDateTime) {});
    }
    TCalculo& calculo = *m_Calculo;
    if (!calculo.Calcular(vinculo)) {
        m_CodigoErro = calculo.CodigoErro();
        // Only the index error gets the pro-rata window text as its argument; any other error is
        // shown with none.
        const QString argumento = m_CodigoErro == TCalculo::kErroIndice
                                      ? TConsultasSistema(m_Banco).TextoJanelaProrata(false)
                                      : QString();
        // The code is left-padded to six digits, so 475 becomes "000475".
        m_Utilitarios.ExibirMensagem(QString::number(m_CodigoErro).rightJustified(6, QLatin1Char('0')),
                                     static_cast<int>(TTipoMensagem::Erro), 0, argumento, 0,
                                     TBotaoMensagem::OK);
        return false;
    }
    m_CodigoErro = 0;

    const TRescisao& rescisao = vinculo.Rescisao();
    // The fourth base is the fine base from the calculation, not an amount from the termination
    // record.
    const double bases[4] = {rescisao.RemuneracaoAnterior(), rescisao.RemuneracaoRescisao(),
                             rescisao.ValorAvisoPrevio(), calculo.BaseMulta()};
    TFigurasDetalhes figuras;
    qint64 trabalhador = 0;
    for (size_t i = 0; i < figuras.partes.size(); ++i) {
        const TParcelaCalculo& parcela = calculo.ParcelaCalculada(static_cast<TCalculo::Parcela>(i));
        TParteDetalhes& parte = figuras.partes[i];
        parte.titulo = QString::fromUtf8(kTitulos[i]);
        parte.rotuloBase = i == TCalculo::MultaRescisoria ? QStringLiteral("Saldo Base p/ Fins Rescisório:")
                                                          : QStringLiteral("Remuneração:");
        parte.base = bases[i];
        parte.deposito = parcela.deposito;
        parte.jam = parcela.jam;
        parte.multa = parcela.multa;
        parte.contribuicao = parcela.contribuicao;
        parte.multaContribuicao = parcela.multaContribuicao;
        parte.dataDevida = parcela.dataDevida;
        // Deposits and JAM are added as whole cents and converted once at the end, so summing
        // fractional doubles cannot drift.
        trabalhador += TDecimal::Centavos(parcela.deposito) + TDecimal::Centavos(parcela.jam);
    }
    figuras.totalTrabalhador = Reais(trabalhador);
    figuras.totalRecolher = calculo.Total();

    TEmpresa& empresa = vinculo.Empresa();
    const QString inscricao = QString::number(vinculo.Inscricao());
    figuras.empresa = ((vinculo.TipoInscricao() == 1 ? TFormatacao::MascaraCNPJ(inscricao) : inscricao) +
                       QStringLiteral(" - ") + empresa.RazaoSocial().trimmed())
                          .toUpper();
    figuras.dataPagamento = m_Ambiente.DataPagamento();
    figuras.pis = TFormatacao::MascaraPIS(QString::number(vinculo.PIS()));
    figuras.nome = vinculo.Trabalhador().Nome().trimmed().toUpper();
    figuras.dataMovimentacao = vinculo.DataMovimentacao();
    figuras.codigoMovimentacao = vinculo.CodigoMovimentacao().trimmed();
    figuras.movimentacao = TConversao::TextoData(vinculo.DataMovimentacao()) + QStringLiteral(" - ") +
                           figuras.codigoMovimentacao;
    figuras.avisoPrevio = vinculo.DescricaoAvisoPrevio();
    // The figures are assigned only here, so a failed fill keeps the previous ones.
    m_Figuras = figuras;
    return true;
}

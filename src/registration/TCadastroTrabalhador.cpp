/*
 * Carries the worker-entry rules around a TTrabalhador and its TVinculo. ValidarCampos runs the
 * bond's register checks. Salvar branches into an inclusion or an alteration, each with its own
 * questions and transaction. Excluir reads the bond's movement state to choose its question, and
 * Perguntar and Erro wrap ExibirMensagem with Prefixo. m_SelecaoContasPedida is the only state
 * kept between calls: Salvar clears it on entry and sets it when the user asks for the choice of
 * accounts.
 */
#include "TCadastroTrabalhador.h"

#include "EBancoDados.h"
#include "TApresentadorMensagem.h"
#include "TChaveVinculo.h"
#include "TContaSaldoTrabalhador.h"
#include "TEscopoTransacao.h"
#include "TRescisao.h"
#include "TTrabalhador.h"
#include "TUtilitarios.h"
#include "TVinculo.h"

#include <cmath>

namespace {
// The competence (year × 100 + month) of a date; 0 for no date.
int Competencia(TDateTime data) {
    // For example, month 7 of 2019 gives 201907, which matches the AA_COMPETENCIA * 100 +
    // MM_COMPETENCIA expression used in the SQL below.
    const QDate dia = TDataHora::ParaData(data);
    return dia.isValid() ? dia.year() * 100 + dia.month() : 0;
}
} // namespace

TCadastroTrabalhador::TCadastroTrabalhador(TUtilitarios& utilitarios, TDBUtils* banco)
    : m_Utilitarios(utilitarios), m_Banco(banco) {}

// Asks a yes/no question with the given default button; callers compare the answer with
// TBotaoMensagem::ResultadoSim.
int TCadastroTrabalhador::Perguntar(const QString& numero, int botaoPadrao) {
    return m_Utilitarios.ExibirMensagem(Prefixo + numero, 3, 0, QString(), botaoPadrao,
                                        TBotaoMensagem::Sim | TBotaoMensagem::Nao);
}

void TCadastroTrabalhador::Erro(const QString& numero) {
    m_Utilitarios.ExibirMensagem(Prefixo + numero, 1, 0, QString(), 0, TBotaoMensagem::OK);
}

QString TCadastroTrabalhador::ValidarCampos(TTrabalhador& trabalhador) {
    TVinculo& vinculo = trabalhador.Vinculo();
    // The PIS typed on the worker is copied into the bond before its checks. Text that is not a
    // whole number becomes 0 through QString::toLongLong.
    vinculo.DefinirPIS(trabalhador.PIS().toLongLong());
    vinculo.PrepararValidacao();
    // Complements after the termination month do not stop the entry: the save asks whether to
    // delete them (0371).
    return vinculo.SequenciaCadastro(false).Executar(Prefixo, m_Utilitarios);
}

bool TCadastroTrabalhador::PossuiComplementosAposRescisao(TTrabalhador& trabalhador) {
    TVinculo& vinculo = trabalhador.Vinculo();
    const int termino = Competencia(vinculo.DataMovimentacao());
    // Without a termination competence there is nothing to compare against, so no query is made.
    if (termino == 0)
        return false;
    const TChaveVinculo chave = vinculo.Chave();
    TParametros parametros = chave.Parametros();
    // The competence is bound after the five key values, matching the placeholder order of
    // Condicao() followed by the competence test. A complement in 201908 counts against a
    // termination in 201907; one in 201907 does not.
    parametros.push_back(termino);
    const auto linhas = trabalhador.Banco().Query(
        QStringLiteral("SELECT FIRST 1 NU_COMPLEMENTO FROM SFGTBG07_COMPLEMENTO_SALDO WHERE ") +
            TChaveVinculo::Condicao() + QStringLiteral(" AND AA_COMPETENCIA * 100 + MM_COMPETENCIA > ?"),
        parametros);
    return !linhas->Vazio();
}

TResultadoCadastro TCadastroTrabalhador::Salvar(TTrabalhador& trabalhador, bool inclusao,
                                                bool selecaoContasPossivel) {
    // Cleared first, so a refusal, or a save that never reaches 0414, does not report an earlier
    // request.
    m_SelecaoContasPedida = false;
    if (!ValidarCampos(trabalhador).isEmpty())
        return TResultadoCadastro::Recusado;
    TVinculo& vinculo = trabalhador.Vinculo();

    if (inclusao) {
        // A bond belongs to a registered company: refused before the question.
        if (!trabalhador.EmpresaRegistrada()) {
            Erro(trabalhador.CodigoErro());
            return TResultadoCadastro::Recusado;
        }
        if (Perguntar(QStringLiteral("0146"), 0) != TBotaoMensagem::ResultadoSim)
            return TResultadoCadastro::Cancelado;
        bool gravou = false;
        try {
            // Only EBancoDados is mapped here. A false answer with an empty code also falls back
            // to 0144 below.
            gravou = trabalhador.Incluir();
        } catch (const EBancoDados&) {
            gravou = false;
        }
        if (!gravou) {
            Erro(trabalhador.CodigoErro().isEmpty() ? QStringLiteral("0144") : trabalhador.CodigoErro());
            return TResultadoCadastro::Recusado;
        }
        m_Utilitarios.ExibirConfirmacaoOperacao(Prefixo, 0);
        return TResultadoCadastro::Gravado;
    }

    bool excluirComplementos = false;
    try {
        const TChaveVinculo chave = vinculo.Chave();
        if (selecaoContasPossivel) {
            TContaSaldoTrabalhador contas(&trabalhador.Banco());
            // The 0.005 tolerance absorbs rounding in the double sums. Totals of 1000.00 and
            // 999.99 differ by 0.01 and raise 0414; a difference under half a cent does not.
            const double totalContas = contas.SomaSaldo(chave);
            if (std::abs(totalContas - vinculo.Rescisao().SaldoRescisorio()) >= 0.005 &&
                Perguntar(QStringLiteral("0414"), 0) == TBotaoMensagem::ResultadoSim) {
                // A Yes here leaves everything unwritten and returns Cancelado. The flag tells the
                // caller to open the account choice instead.
                m_SelecaoContasPedida = true;
                return TResultadoCadastro::Cancelado;
            }
        }
        excluirComplementos = PossuiComplementosAposRescisao(trabalhador);
    } catch (const EBancoDados&) {
        Erro(QStringLiteral("0144"));
        return TResultadoCadastro::Recusado;
    }
    // Question 0371 gets default button 1 and 0147 gets 0, so the question that deletes
    // complements has a different default.
    const int resposta =
        excluirComplementos ? Perguntar(QStringLiteral("0371"), 1) : Perguntar(QStringLiteral("0147"), 0);
    if (resposta != TBotaoMensagem::ResultadoSim)
        return TResultadoCadastro::Cancelado;

    try {
        TEscopoTransacao transacao(trabalhador.Banco());
        // The complement delete and Alterar share one scope. When Alterar fails, the return
        // happens before Confirmar, so the scope is left unconfirmed for both steps.
        if (excluirComplementos) {
            TParametros parametros = vinculo.Chave().Parametros();
            // Uses the same condition and the same competence as the probe in
            // PossuiComplementosAposRescisao.
            parametros.push_back(Competencia(vinculo.DataMovimentacao()));
            trabalhador.Banco().Execute(QStringLiteral("DELETE FROM SFGTBG07_COMPLEMENTO_SALDO WHERE ") +
                                            TChaveVinculo::Condicao() +
                                            QStringLiteral(" AND AA_COMPETENCIA * 100 + MM_COMPETENCIA > ?"),
                                        parametros);
        }
        if (!trabalhador.Alterar(false)) {
            Erro(trabalhador.CodigoErro().isEmpty() ? QStringLiteral("0144") : trabalhador.CodigoErro());
            return TResultadoCadastro::Recusado;
        }
        transacao.Confirmar();
    } catch (const EBancoDados&) {
        Erro(QStringLiteral("0144"));
        return TResultadoCadastro::Recusado;
    }
    m_Utilitarios.ExibirConfirmacaoOperacao(Prefixo, 1);
    return TResultadoCadastro::Gravado;
}

TResultadoCadastro TCadastroTrabalhador::Excluir(TTrabalhador& trabalhador) {
    TVinculo& vinculo = trabalhador.Vinculo();
    int estado = 0;
    try {
        const auto linha = trabalhador.Banco().Query(
            QStringLiteral("SELECT IC_ESTADO_MOVIMENTO FROM SFGTBG04_VINCULO_EMPREGATICIO WHERE ") +
                TChaveVinculo::Condicao(),
            vinculo.Chave().Parametros());
        // No row for the key counts as state 0, which selects the ordinary 0036 question.
        estado = linha->Vazio() ? 0 : linha->Campo(QStringLiteral("IC_ESTADO_MOVIMENTO")).AsInteger();
    } catch (const EBancoDados&) {
        Erro(QStringLiteral("0144"));
        return TResultadoCadastro::Recusado;
    }
    if (Perguntar(estado == 1 ? QStringLiteral("0445") : QStringLiteral("0036"), 1) !=
        TBotaoMensagem::ResultadoSim)
        return TResultadoCadastro::Cancelado;
    try {
        TEscopoTransacao transacao(trabalhador.Banco());
        // Runs inside the transaction; only an EBancoDados exception turns it into a refusal.
        trabalhador.Excluir(false);
        transacao.Confirmar();
    } catch (const EBancoDados&) {
        Erro(QStringLiteral("0144"));
        return TResultadoCadastro::Recusado;
    }
    m_Utilitarios.ExibirConfirmacaoOperacao(Prefixo, 2);
    return TResultadoCadastro::Gravado;
}

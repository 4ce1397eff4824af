/*
 * Checks one bond against the open-collection rules in a fixed order. Every failure goes through a
 * single closure. In mode 1 it shows the message and stops; in mode 2 it records an inconsistency
 * and the check goes on. Accounts come from a bulk read when one was handed in, otherwise from a
 * query for each bond. Pending changes and the worker's name come from the navigation tree. A
 * database failure anywhere in the rules becomes code 0144 and is not passed on.
 */
#include "TValidacaoMovimento.h"

#include "EBancoDados.h"
#include "ENegocio.h"
#include "TAmbiente.h"
#include "TArvore.h"
#include "TConversao.h"
#include "TDBUtils.h"
#include "TEmpresa.h"
#include "TInconsistencia.h"
#include "TRescisao.h"
#include "TResponsavel.h"
#include "TUtilitarios.h"
#include "TVinculo.h"

#include <QtMath>
#include <cmath>

namespace {
// Only accounts in situations 0 to 3 are read, and they are ordered so that the first row is the
// one whose file date rule 6 checks.
const QString kContas = QStringLiteral(
    "SELECT DT_GRAVACAO_ARQUIVO, NU_SITUACAO_PIS, VR_SALDO_RESCISORIO FROM SFGTBG10_CONTA_EMPREGADO_FGTS "
    "WHERE %1 AND NU_SITUACAO_CONTA_EMPREGADO IN (0, 1, 2, 3) ORDER BY NU_EMPREGADO_TAVRA");
// Sums every account of the bond, with no situation filter, unlike the list query above.
const QString kSomaSaldo =
    QStringLiteral("SELECT SUM(VR_SALDO_RESCISORIO) AS SOMA FROM SFGTBG10_CONTA_EMPREGADO_FGTS WHERE %1");

// A usable date is a valid date above zero, so a null or zero date counts as no date.
bool Data(TDateTime valor) {
    return TDataHora::EhData(valor) && valor > 0;
}

// Compares in whole cents so that binary noise does not matter: 1500.001 and 1499.999 both give
// 150000.
qint64 Centavos(double valor) {
    return std::llround(valor * 100.0);
}
} // namespace

TValidacaoMovimento::TValidacaoMovimento(TDBUtils& banco, TArvore& arvore, TAmbiente& ambiente,
                                         TUtilitarios& utilitarios)
    : m_Banco(banco), m_Arvore(arvore), m_Ambiente(ambiente), m_Utilitarios(utilitarios) {}

bool TValidacaoMovimento::ValidarMovimentoVinculo(int modo, TVinculo& vinculo, const QString& verificacao,
                                                  TResponsavel* responsavel) {
    // This raises before the code is cleared, so a bad mode leaves the previous CodigoErro in
    // place.
    if (modo != 1 && modo != 2)
        throw ENegocio(QStringLiteral("Modo de validação de movimento inválido: %1.").arg(modo));
    m_CodigoErro.clear();
    bool aprovado = true;
    // Answers whether the check goes on after this failure.
    const auto falha = [&](const QString& codigo) {
        m_CodigoErro = codigo;
        aprovado = false;
        // In mode 1 the closure answers false, so every caller pattern below returns at once after
        // showing the message.
        if (modo == 1) {
            m_Utilitarios.ExibirMensagem(QStringLiteral("FE") + codigo,
                                         static_cast<int>(TTipoMensagem::Informacao), 0, QString(), 0,
                                         TBotaoMensagem::OK);
            return false;
        }
        // In mode 2 the closure records the failure and answers true, so the next rule still runs;
        // the code of the last failure is the one kept.
        RegistrarInconsistencia(codigo, vinculo, responsavel);
        return true;
    };

    try {
        // Rule 1 runs the register validation only for a bond already marked inconsistent. Its
        // first code ends the check in both modes, because the return here ignores what falha
        // answers.
        if (vinculo.Inconsistente()) {
            QString codigo;
            vinculo.PrepararValidacao();
            vinculo.SequenciaCadastro().Primeira(codigo);
            if (!codigo.isEmpty()) {
                falha(codigo);
                return false;
            }
        }
        const TDateTime pagamento = m_Ambiente.DataPagamento();
        // Rule 2 also ends the check in both modes, since every later rule compares against this
        // date.
        if (!Data(pagamento)) {
            falha(QStringLiteral("0062"));
            return false;
        }
        if (AlteracaoPendente(vinculo) && !falha(QStringLiteral("0139")))
            return false;
        TRescisao& rescisao = vinculo.Rescisao();
        if (!rescisao.ValidarValoresInformados() && !falha(rescisao.CodigoErro()))
            return false;
        if (pagamento < vinculo.DataAdmissao() && !falha(QStringLiteral("0141")))
            return false;

        const QString origem = rescisao.OrigemSaldoRescisorio().trimmed().toUpper();
        const QString movimento = vinculo.CodigoMovimentacao().trimmed().toUpper();
        // Rule 6 applies only with no dissídio amount, a category other than 5, a movement code
        // other than I3, and a balance origin that is blank or starts with C or N. The codes are
        // compared trimmed and upper-cased.
        if (rescisao.ValorDissidio() <= 0 && vinculo.Categoria() != 5 && movimento != QLatin1String("I3") &&
            (origem.isEmpty() || origem.startsWith(QLatin1Char('C')) ||
             origem.startsWith(QLatin1Char('N')))) {
            const TParametros chave = vinculo.Chave().Parametros();
            const std::vector<TContaParticipante> contas = Contas(vinculo);
            if (!contas.empty()) {
                const TDateTime gravacao = contas.front().gravacao;
                // Whole days between payment and file writing, in either direction. A file without
                // a valid date gets 1e9 days and so fails. Example: payment on the 20th and file
                // on the 3rd gives 17 days, which is over 15, so the rule fails.
                const double dias = Data(gravacao) ? std::floor(std::fabs(pagamento - gravacao)) : 1e9;
                if (dias > 15 && !falha(QStringLiteral("0142")))
                    return false;
            }
            bool contaComSaldo = false;
            for (const TContaParticipante& conta : contas)
                contaComSaldo = contaComSaldo || (conta.situacaoPIS == 2 && conta.saldo > 0);
            // The sum check runs only for the company and responsible-party markings, on a bond in
            // movement state 0 that has a PIS-situation-2 account with a positive balance.
            if ((verificacao == QLatin1String("PARTICIPAR_RESP") ||
                 verificacao == QLatin1String("PARTICIPAR_EMPRESA")) &&
                vinculo.EstadoMovimento() == 0 && contaComSaldo) {
                const double soma = m_Banco.Query(kSomaSaldo.arg(TChaveVinculo::Condicao()), chave)
                                        ->Campo(QStringLiteral("SOMA"))
                                        .AsFloat();
                if (Centavos(rescisao.SaldoRescisorio()) != Centavos(soma) && !falha(QStringLiteral("0454")))
                    return false;
            }
        }
        // A termination up to 30 days after payment passes and day 31 fails; without a valid
        // termination date the rule is skipped.
        if (Data(vinculo.DataMovimentacao()) && vinculo.DataMovimentacao() > pagamento + 30 &&
            !falha(QStringLiteral("0223")))
            return false;
        if (Data(rescisao.DataDissidio()) && rescisao.DataDissidio() > pagamento &&
            !falha(QStringLiteral("0420")))
            return false;
    } catch (const EBancoDados&) {
        // A database failure ends the check in both modes; mode-2 failures recorded before it stay
        // recorded.
        falha(QStringLiteral("0144"));
        return false;
    }
    return aprovado;
}

std::vector<TContaParticipante> TValidacaoMovimento::Contas(const TVinculo& vinculo) const {
    std::vector<TContaParticipante> contas;
    // The bulk path applies the same situation filter as the query and also drops accounts whose
    // situation is null.
    if (m_Leitura != nullptr) {
        for (const TContaParticipante& conta : m_Leitura->Contas(vinculo.Chave()))
            if (!conta.situacaoNula && conta.situacao >= 0 && conta.situacao <= 3)
                contas.push_back(conta);
        return contas;
    }
    const auto linhas = m_Banco.Query(kContas.arg(TChaveVinculo::Condicao()), vinculo.Chave().Parametros());
    for (linhas->Primeiro(); !linhas->Fim(); linhas->Proximo()) {
        TContaParticipante conta;
        conta.gravacao = linhas->Campo(QStringLiteral("DT_GRAVACAO_ARQUIVO")).AsDateTime();
        conta.situacaoPIS = linhas->Campo(QStringLiteral("NU_SITUACAO_PIS")).AsInteger();
        conta.saldo = linhas->Campo(QStringLiteral("VR_SALDO_RESCISORIO")).AsFloat();
        contas.push_back(conta);
    }
    return contas;
}

bool TValidacaoMovimento::AlteracaoPendente(const TVinculo& vinculo) const {
    const int no = m_Arvore.NoDoVinculo(vinculo.TipoInscricao(), vinculo.Inscricao(), vinculo.PIS(),
                                        vinculo.Categoria(), vinculo.DataAdmissao());
    if (no < 0)
        return false;
    const auto& registros = m_Arvore.Registros();
    // Scans the level-3 records that directly follow the bond's node and stops at the first record
    // of any other level, so only the bond's own children count. Any record of type C there means
    // a pending change.
    for (size_t j = static_cast<size_t>(no) + 1; j < registros.size() && registros[j].nivel == 3; ++j)
        if (registros[j].tipo == QLatin1Char('C'))
            return true;
    return false;
}

void TValidacaoMovimento::RegistrarInconsistencia(const QString& codigo, TVinculo& vinculo,
                                                  TResponsavel* responsavel) {
    QString nome;
    // The name stays empty when the tree has no node for the bond. The responsible-party fields
    // stay empty when no party is given. The PIS is padded to 11 digits.
    if (m_Arvore.LocalizarVinculo(vinculo.TipoInscricao(), vinculo.Inscricao(), vinculo.PIS(),
                                  vinculo.Categoria(), vinculo.DataAdmissao()))
        nome = m_Arvore.RegistroAtual().texto;
    TInconsistencia inconsistencia(&m_Banco);
    const bool comResponsavel = responsavel != nullptr;
    inconsistencia.RegistrarCadastro(
        codigo, comResponsavel ? QString::number(responsavel->TipoInscricao()) : QString(), nome,
        TConversao::DataFormatada(QStringLiteral("ddmmyyyy"), vinculo.DataAdmissao(), true),
        QString::number(vinculo.Categoria()),
        QString::number(vinculo.PIS()).rightJustified(11, QLatin1Char('0')), vinculo.Empresa().RazaoSocial(),
        QString::number(vinculo.Inscricao()), QString::number(vinculo.TipoInscricao()),
        comResponsavel ? responsavel->RazaoSocial() : QString(),
        comResponsavel ? responsavel->Inscricao() : QString());
}

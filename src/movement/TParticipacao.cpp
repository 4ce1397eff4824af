/*
 * Runs the tree's participation commands. Each public command first passes Permitido, then
 * dispatches on the node's level (0 root, 1 company, 2 bond) to the company or bond helpers, which
 * check bonds with TValidacaoMovimento and set their states through TArvore. Marking and unmarking
 * catch database failures, show FE0144 and rebuild the tree. A closing removal runs RetirarNo
 * inside one TEscopoTransacao, and any std::exception, including EFalhaRetirada from a false step,
 * leaves the scope unconfirmed and rebuilds the tree. The responsible party is read once per
 * object and shared by every validation.
 */
#include "TParticipacao.h"

#include "EBancoDados.h"
#include "TAlteracaoCadastral.h"
#include "TAmbiente.h"
#include "TArvore.h"
#include "TContaSaldoTrabalhador.h"
#include "TDBUtils.h"
#include "TEscopoTransacao.h"
#include "TImagemArvore.h"
#include "TInconsistencia.h"
#include "TLimpezaComplementos.h"
#include "TRegrasComandos.h"
#include "TRescisao.h"
#include "TResponsavel.h"
#include "TUtilitarios.h"
#include "TValidacaoMovimento.h"
#include "TVinculo.h"

#include <cmath>
#include <stdexcept>

namespace {
constexpr int kErro = static_cast<int>(TTipoMensagem::Erro);
constexpr int kInformacao = static_cast<int>(TTipoMensagem::Informacao);
constexpr int kConfirmacao = static_cast<int>(TTipoMensagem::Confirmacao);
// The buttons of every confirmation; any result other than ResultadoSim counts as No.
constexpr int kSimNao = TBotaoMensagem::Sim | TBotaoMensagem::Nao;

// The bond key in the order the database objects take it: registration type, registration, PIS,
// category, admission.
TChaveVinculo ChaveDe(const TRecArvore& registro) {
    return {registro.tipoInscricao, registro.inscricao, registro.pis, registro.categoria, registro.admissao};
}

// States 2 and 3 belong to a closing: marking skips them, and only RetirarNo takes them back to 0.
bool Enviado(const TRecArvore& registro) {
    return registro.estado == 2 || registro.estado == 3;
}

// A failed step of a closing removal: the transaction is rolled back.
struct EFalhaRetirada : std::runtime_error {
    EFalhaRetirada() : std::runtime_error("retirada") {}
};
} // namespace

TParticipacao::TParticipacao(TDBUtils& banco, TArvore& arvore, TAmbiente& ambiente, TUtilitarios& utilitarios,
                             TLimpezaComplementos* limpezaComplementos)
    : m_Banco(banco), m_Arvore(arvore), m_Ambiente(ambiente), m_Utilitarios(utilitarios),
      m_LimpezaComplementos(limpezaComplementos) {}

TParticipacao::~TParticipacao() = default;

// Out-of-range positions give nullptr, which callers treat as a refusal or as nothing to do.
const TRecArvore* TParticipacao::Registro(int no) const {
    if (no < 0 || no >= m_Arvore.QuantidadeRegistros())
        return nullptr;
    return &m_Arvore.Registros()[static_cast<size_t>(no)];
}

TResponsavel& TParticipacao::Responsavel() {
    // Created and queried on first use, so the responsible party is read once even when many bonds
    // are validated.
    if (!m_Responsavel) {
        m_Responsavel = std::make_unique<TResponsavel>(&m_Banco, &m_Arvore);
        m_Responsavel->ConsultarResponsavel();
    }
    return *m_Responsavel;
}

bool TParticipacao::Permitido(int no, unsigned comando) {
    const TRecArvore* registro = Registro(no);
    // Habilitados gives the bit set of commands offered for this record, based on
    // TRegrasComandos::Contar over the tree at this node; the command passes when its bit is set.
    if (registro != nullptr &&
        (TRegrasComandos::Habilitados(TRegrasComandos::Movimento, *registro,
                                      TRegrasComandos::Contar(m_Arvore.Registros(), no)) &
         comando) != 0)
        return true;
    // Without a presenter the refusal shows nothing but still answers false.
    if (TApresentadorMensagem* apresentador = m_Utilitarios.Apresentador())
        apresentador->ExibirCaixaSistema(QStringLiteral("O item selecionado não pode ser modificado."),
                                         QStringLiteral("ZORV Eletrônica"), TIconeCaixa::Informacao);
    return false;
}

bool TParticipacao::Perguntar(const QString& numero) {
    // Message numbers are passed without the FE prefix, which is added here; only the Sim button
    // counts as consent.
    return m_Utilitarios.ExibirMensagem(QStringLiteral("FE") + numero, kConfirmacao, 0, QString(), 0,
                                        kSimNao) == TBotaoMensagem::ResultadoSim;
}

void TParticipacao::PerguntarRelatorio() {
    // A Sim answer is only recorded; the caller opens the report after it reads AbrirRelatorio().
    if (Perguntar(QStringLiteral("0224")))
        m_AbrirRelatorio = true;
    else
        m_Utilitarios.ExibirMensagem(QStringLiteral("FE0400"), kInformacao, 0, QString(), 0,
                                     TBotaoMensagem::OK);
}

bool TParticipacao::MarcarParticipacao(int no) {
    // Reset on every call so that an earlier answer does not open the report again.
    m_AbrirRelatorio = false;
    if (!Permitido(no, TRegrasComandos::MarcarParticipacao))
        return false;
    const TDateTime pagamento = m_Ambiente.DataPagamento();
    // An invalid date and a zero or negative one both mean there is no open collection.
    if (!TDataHora::EhData(pagamento) || pagamento <= 0) {
        m_Utilitarios.ExibirMensagem(QStringLiteral("FE0062"), kErro, 0, QString(), 0, TBotaoMensagem::OK);
        return false;
    }
    bool feito = true;
    try {
        const int nivel = Registro(no)->nivel;
        if (nivel == 0 || nivel == 1) {
            // Inconsistency rows of kind 3 are deleted before a root or company run; a single-bond
            // marking leaves them in place.
            TInconsistencia::ExcluirInconsistencias(3, &m_Banco);
            const QString aviso = Aviso(no);
            // For the root or a company, a No to the warning does not cancel the run: it runs with
            // prosseguir false, so bonds whose account state is 3 are skipped. For a single bond,
            // No means no marking.
            const bool prosseguir = aviso.isEmpty() || Perguntar(aviso);
            // MarcarTodos answers whether something failed, while MarcarEmpresa answers success,
            // hence the negation only on the company branch.
            const bool falhou = nivel == 0 ? MarcarTodos(prosseguir) : !MarcarEmpresa(no, prosseguir);
            if (falhou)
                PerguntarRelatorio();
        } else if (nivel == 2) {
            const QString aviso = Aviso(no);
            if (aviso.isEmpty() || Perguntar(aviso))
                MarcarVinculo(no, true);
        }
    } catch (const EBancoDados&) {
        m_Utilitarios.ExibirMensagem(QStringLiteral("FE0144"), kErro, 0, QString(), 0, TBotaoMensagem::OK);
        // Rebuilt from the database because some bonds may already have changed state before the
        // failure.
        m_Arvore.Construir();
        feito = false;
    }
    // The node is selected again after the command, whether or not it failed.
    m_Arvore.LocalizarRegistro(no);
    return feito;
}

QString TParticipacao::Aviso(int no) {
    const TRecArvore* registro = Registro(no);
    if (registro == nullptr)
        return QString();
    const auto& registros = m_Arvore.Registros();
    // Root: the first unsent record of type E or F with account state 3 gives 0416; position 0 is
    // the root itself and is skipped.
    if (registro->nivel == 0) {
        for (size_t i = 1; i < registros.size(); ++i) {
            const TRecArvore& r = registros[i];
            if (Enviado(r))
                continue;
            if ((r.tipo == QLatin1Char('E') || r.tipo == QLatin1Char('F')) && r.situacaoConta == 3)
                return QStringLiteral("0416");
        }
        return QString();
    }
    if (registro->nivel == 1) {
        // A company with account state 3 warns 0415; any other non-zero state gives no warning
        // without looking at its bonds.
        if (registro->situacaoConta == 3)
            return QStringLiteral("0415");
        if (registro->situacaoConta != 0)
            return QString();
        // The scan starts at the company record and stops at the first record of another
        // registration or at the first sent record.
        for (size_t i = static_cast<size_t>(no); i < registros.size(); ++i) {
            const TRecArvore& r = registros[i];
            if (r.inscricao != registro->inscricao || r.tipoInscricao != registro->tipoInscricao ||
                Enviado(r))
                break;
            if (r.situacaoConta == 3)
                return QStringLiteral("0417");
        }
        return QString();
    }
    if (registro->nivel == 2) {
        if (registro->situacaoConta == 3)
            return QStringLiteral("0418");
        // A bond that needs no account confirmation may still warn 0435 when its termination
        // balance diverges.
        if (SaldoDivergente(*registro))
            return QStringLiteral("0435");
    }
    return QString();
}

// The bond's termination balance from the bank's balance differs from the sum of its accounts.
bool TParticipacao::SaldoDivergente(const TRecArvore& registro) {
    const TChaveVinculo chave = ChaveDe(registro);
    TRescisao rescisao(&m_Banco);
    if (!rescisao.ConsultarRescisao(chave))
        return false;
    TVinculo vinculo(&m_Banco);
    const QString movimento = vinculo.CodigoMovimentacaoGravado(chave).toUpper();
    const QString origem = rescisao.OrigemSaldoRescisorio().trimmed().toUpper();
    // The comparison is made only with no ValorDissidio above zero, a category other than 5, a
    // movement code other than I3, and a balance origin that is blank or starts with C or N; in
    // every other case there is no divergence.
    if (rescisao.ValorDissidio() > 0 || registro.categoria == 5 || movimento == QLatin1String("I3") ||
        !(origem.isEmpty() || origem.startsWith(QLatin1Char('C')) || origem.startsWith(QLatin1Char('N'))))
        return false;
    TContaSaldoTrabalhador contas(&m_Banco);
    if (!contas.PossuiContaComSaldo(chave))
        return false;
    // Both sides are rounded to whole cents first: 1500.004 and 1500.00 agree, 1500.01 and 1500.00
    // differ.
    return std::llround(rescisao.SaldoRescisorio() * 100.0) != std::llround(contas.SomaSaldo(chave) * 100.0);
}

bool TParticipacao::MarcarVinculo(int no, bool prosseguir) {
    const TRecArvore* registro = Registro(no);
    if (registro == nullptr || registro->nivel != 2 || Enviado(*registro) ||
        (!prosseguir && registro->situacaoConta == 3))
        return false;
    // The key fields are copied so that the later validation and DefinirEstado do not read them
    // through the tree record pointer.
    const TRecArvore copia = *registro;
    TVinculo vinculo(&m_Banco);
    if (!vinculo.ConsultarVinculo(ChaveDe(copia)))
        return false;
    TValidacaoMovimento validacao(m_Banco, m_Arvore, m_Ambiente, m_Utilitarios);
    // A failed read or check leaves the bond's state as it was.
    if (!validacao.ValidarMovimentoVinculo(1, vinculo, QStringLiteral("PARTICIPAR"), &Responsavel()))
        return false;
    m_Arvore.DefinirEstado(copia.tipoInscricao, copia.inscricao, 1, copia.admissao, copia.categoria,
                           copia.pis);
    return true;
}

bool TParticipacao::MarcarEmpresa(int no, bool prosseguir, const QString& verificacao) {
    const TRecArvore* empresa = Registro(no);
    // A missing or non-company node counts as nothing to mark, not as a failure.
    if (empresa == nullptr || empresa->nivel != 1)
        return true;
    // Candidates are collected before any state changes, so the scan sees the records as they
    // were.
    QList<TRecArvore> vinculos;
    const auto& registros = m_Arvore.Registros();
    // The company's bonds are the records after it with a level above 1; the loop stops at the
    // next company or at the end.
    for (size_t i = static_cast<size_t>(no) + 1; i < registros.size() && registros[i].nivel > 1; ++i) {
        const TRecArvore& r = registros[i];
        if (r.nivel == 2 && !Enviado(r) && (prosseguir || r.situacaoConta != 3))
            vinculos << r;
    }
    TValidacaoMovimento validacao(m_Banco, m_Arvore, m_Ambiente, m_Utilitarios);
    bool todos = true;
    for (const TRecArvore& r : vinculos) {
        TVinculo vinculo(&m_Banco);
        if (!vinculo.ConsultarVinculo(ChaveDe(r)) ||
            !validacao.ValidarMovimentoVinculo(2, vinculo, verificacao, &Responsavel())) {
            todos = false;
            continue;
        }
        m_Arvore.DefinirEstado(r.tipoInscricao, r.inscricao, 1, r.admissao, r.categoria, r.pis);
    }
    return todos;
}

bool TParticipacao::MarcarTodos(bool prosseguir) {
    bool falhou = false;
    for (int no = 0; no < m_Arvore.QuantidadeRegistros(); ++no)
        if (Registro(no)->nivel == 1 && !MarcarEmpresa(no, prosseguir, QStringLiteral("PARTICIPAR_RESP")))
            falhou = true;
    return falhou;
}

bool TParticipacao::DesmarcarParticipacao(int no) {
    if (!Permitido(no, TRegrasComandos::DesmarcarParticipacao))
        return false;
    bool feito = true;
    try {
        const int nivel = Registro(no)->nivel;
        if (nivel == 0) {
            // Root: only companies whose image shows them taking part are unmarked, each moving
            // its state-1 bonds to 0.
            for (int empresa = 0; empresa < m_Arvore.QuantidadeRegistros(); ++empresa)
                if (Registro(empresa)->nivel == 1 &&
                    Registro(empresa)->imagem == TImagemArvore::EmpresaParticipando)
                    DesmarcarEmpresa(empresa, {1});
        } else if (nivel == 1) {
            DesmarcarEmpresa(no, {1});
        } else if (nivel == 2) {
            DesmarcarVinculo(no);
        }
    } catch (const EBancoDados&) {
        m_Utilitarios.ExibirMensagem(QStringLiteral("FE0144"), kErro, 0, QString(), 0, TBotaoMensagem::OK);
        m_Arvore.Construir();
        feito = false;
    }
    m_Arvore.LocalizarRegistro(no);
    return feito;
}

void TParticipacao::DesmarcarEmpresa(int no, const QList<int>& estados) {
    const TRecArvore* empresa = Registro(no);
    if (empresa == nullptr || empresa->nivel != 1)
        return;
    // Unmarking passes {1}; a closing removal passes {2, 3}, so bonds still in state 0 or 1 are
    // left alone there.
    m_Arvore.DefinirEstadoEmpresa(empresa->tipoInscricao, empresa->inscricao, 0, estados);
}

void TParticipacao::DesmarcarVinculo(int no) {
    const TRecArvore* registro = Registro(no);
    if (registro == nullptr || registro->nivel != 2)
        return;
    const TRecArvore copia = *registro;
    m_Arvore.DefinirEstado(copia.tipoInscricao, copia.inscricao, 0, copia.admissao, copia.categoria,
                           copia.pis);
}

bool TParticipacao::RetirarFechamento(int no) {
    const TRecArvore* registro = Registro(no);
    if (registro == nullptr)
        return false;
    const TRecArvore copia = *registro;
    if (m_Utilitarios.ExibirMensagemArgs(QStringLiteral("FE"), kConfirmacao, 0,
                                         QStringLiteral("Confirma a retirada da participação de movimento?"),
                                         0, {}, kSimNao) != TBotaoMensagem::ResultadoSim)
        return false;
    try {
        // When an exception escapes RetirarNo, the scope is left without Confirmar, and the
        // handler rebuilds the tree because it may hold states changed before the failure.
        TEscopoTransacao escopo(m_Banco);
        RetirarNo(copia);
        escopo.Confirmar();
    } catch (const std::exception&) {
        m_Arvore.Construir();
        m_Utilitarios.ExibirMensagem(QStringLiteral("FE0144"), kErro, 0, QString(), 0, TBotaoMensagem::OK);
        return false;
    }
    m_Arvore.LocalizarRegistro(no);
    return true;
}

// The steps of a closing removal for the root, a company or a bond; a failure raises.
void TParticipacao::RetirarNo(const TRecArvore& registro) {
    // Turns a false step answer into EFalhaRetirada, so the removal stops at the first failed
    // step.
    const auto exigir = [](bool ok) {
        if (!ok)
            throw EFalhaRetirada();
    };
    TRescisao rescisao(&m_Banco);
    TAlteracaoCadastral alteracoes(&m_Banco);
    if (registro.nivel == 0) {
        // -1 and NullDate select everything: the root clears every bond, and the company and bond
        // branches narrow the same call with their own key fields.
        exigir(rescisao.LimparValoresCalculados(-1, -1, NullDate, -1, -1));
        // The complement step is skipped when no clean-up object was given.
        if (m_LimpezaComplementos != nullptr)
            exigir(m_LimpezaComplementos->LimparComplementos(-1, -1, -1, -1, NullDate));
        // Each company moves only its bonds in state 2 or 3 back to 0.
        for (int no = 0; no < m_Arvore.QuantidadeRegistros(); ++no)
            if (Registro(no)->nivel == 1)
                DesmarcarEmpresa(no, {2, 3});
        // The root deletes registration changes with Excluir(true) and no key set; the other
        // branches set their key fields first and pass false.
        exigir(alteracoes.Excluir(true));
    } else if (registro.nivel == 1) {
        exigir(
            rescisao.LimparValoresCalculados(registro.tipoInscricao, -1, NullDate, -1, registro.inscricao));
        if (m_LimpezaComplementos != nullptr)
            exigir(m_LimpezaComplementos->LimparComplementos(registro.tipoInscricao, registro.inscricao, -1,
                                                             -1, NullDate));
        DesmarcarEmpresa(registro.no, {2, 3});
        alteracoes.DefinirTipoInscricao(QString::number(registro.tipoInscricao));
        alteracoes.DefinirInscricao(QString::number(registro.inscricao));
        exigir(alteracoes.Excluir(false));
    } else if (registro.nivel == 2) {
        // Arguments in the order LimparValoresCalculados takes them: type, category, admission,
        // PIS, registration.
        exigir(rescisao.LimparValoresCalculados(registro.tipoInscricao, registro.categoria, registro.admissao,
                                                registro.pis, registro.inscricao));
        if (m_LimpezaComplementos != nullptr)
            exigir(m_LimpezaComplementos->LimparComplementos(registro.tipoInscricao, registro.inscricao,
                                                             registro.pis, registro.categoria,
                                                             registro.admissao));
        // Unlike the company branch, the bond goes to 0 whatever its current state.
        DesmarcarVinculo(registro.no);
        alteracoes.DefinirTipoInscricao(QString::number(registro.tipoInscricao));
        alteracoes.DefinirInscricao(QString::number(registro.inscricao));
        alteracoes.DefinirPIS(QString::number(registro.pis));
        alteracoes.DefinirCategoria(QString::number(registro.categoria));
        alteracoes.DefinirDataAdmissao(registro.admissao);
        exigir(alteracoes.Excluir(false));
    }
}

/*
 * Keeps the state of the collection opening frame without widgets and saves a typed payment date.
 * Mostrar loads the environment's payment date and enables simulation and closing only when there
 * is one. NovaAbertura and Cancelar switch the edit mode and put back the remembered date. Salvar
 * runs DataAceita's checks, writes the opening through TResponsavel, reloads the environment's
 * dates and then switches the edit mode. OferecerComplemento is called after that to ask about a
 * balance complement.
 */
#include "TAberturaMovimento.h"

#include "EBancoDados.h"
#include "TAmbiente.h"
#include "TArvore.h"
#include "TConsultasSistema.h"
#include "TDBUtils.h"
#include "TJanelaProrata.h"
#include "TResponsavel.h"
#include "TUtilitarios.h"
#include "TValidacao.h"

namespace {
// Message types as the plain ints that ExibirMensagem and ExibirMensagemArgs take.
constexpr int kErro = static_cast<int>(TTipoMensagem::Erro);
constexpr int kInformacao = static_cast<int>(TTipoMensagem::Informacao);
constexpr int kConfirmacao = static_cast<int>(TTipoMensagem::Confirmacao);

// A date counts only when TDataHora accepts it and its value is above zero.
bool PossuiData(TDateTime data) {
    return TDataHora::EhData(data) && data > 0;
}
} // namespace

TAberturaMovimento::TAberturaMovimento(TDBUtils& banco, TArvore& arvore, TAmbiente& ambiente,
                                       TUtilitarios& utilitarios)
    : m_Banco(banco), m_Arvore(arvore), m_Ambiente(ambiente), m_Utilitarios(utilitarios) {}

void TAberturaMovimento::Mostrar() {
    const TDateTime pagamento = m_Ambiente.DataPagamento();
    const bool aberto = PossuiData(pagamento);
    m_DataExibida = aberto ? pagamento : NullDate;
    m_SimulacaoHabilitada = aberto;
    m_FechamentoHabilitado = aberto;
}

// The date is remembered before the toggle, so a later Cancelar restores what was shown on entry.
// Without a date, both commands are disabled whichever way the mode goes.
void TAberturaMovimento::NovaAbertura() {
    m_DataAnterior = m_DataExibida;
    m_Editando = !m_Editando;
    if (!PossuiData(m_DataExibida)) {
        m_SimulacaoHabilitada = false;
        m_FechamentoHabilitado = false;
    }
}

void TAberturaMovimento::Cancelar() {
    m_DataExibida = m_DataAnterior;
    m_Editando = false;
}

void TAberturaMovimento::Mensagem(const QString& numero, int tipo, const QString& argumento) {
    m_Utilitarios.ExibirMensagem(QStringLiteral("FE") + numero, tipo, 0, argumento, 0, TBotaoMensagem::OK);
}

// The checks run in a fixed order, so a non-date gets FE0063 before the empty check can give
// FE0062. Any path that does not find the day among the stored pro-rata collection dates answers
// false.
bool TAberturaMovimento::DataAceita(TDateTime data) {
    if (TValidacao::ValidarData(data) != 0) {
        Mensagem(QStringLiteral("0063"), kErro);
        return false;
    }
    if (!PossuiData(data)) {
        Mensagem(QStringLiteral("0062"), kInformacao);
        return false;
    }
    // The time part is dropped so the equality in the query matches a stored day.
    const TDateTime dia = TDataHora::ApenasData(data);
    const auto encontrada = m_Banco.Query(
        QStringLiteral(
            "SELECT DT_RECOLHIMENTO_PRORATA FROM SFGTBT18_INDICE_PRORATA WHERE DT_RECOLHIMENTO_PRORATA = ?"),
        {TValor::Data(dia)});
    if (!encontrada->Vazio())
        return true;
    TConsultasSistema consultas(m_Banco);
    // A day inside the window that is also a working day shows no message but is still refused.
    if (TJanelaProrata::Contem(consultas.DataRecolhimentoProrata(), dia)) {
        if (!consultas.DiaUtil(dia))
            Mensagem(QStringLiteral("0397"), kErro);
    } else {
        Mensagem(QStringLiteral("0201"), kErro, TJanelaProrata::TextoCurto(m_Ambiente.DataEditalProrata()));
    }
    return false;
}

bool TAberturaMovimento::Salvar(TDateTime data) {
    // The complement node is cleared, and the typed date is kept in the field even when it is
    // refused.
    m_NoComplemento = -1;
    m_DataExibida = data;
    try {
        if (!DataAceita(data))
            return false;
    } catch (const EBancoDados&) {
        Mensagem(QStringLiteral("0144"), kErro);
        return false;
    }
    const TDateTime dia = TDataHora::ApenasData(data);
    TResponsavel responsavel(&m_Banco, &m_Arvore);
    if (!responsavel.ConsultarResponsavel()) {
        Mensagem(QStringLiteral("0144"), kErro);
        return false;
    }
    if (responsavel.TipoInscricao() <= 0) {
        m_Utilitarios.ExibirMensagemArgs(QStringLiteral("FE"), kErro, 0,
                                         QStringLiteral("Não existe responsável cadastrado."), 0, {},
                                         TBotaoMensagem::OK);
        return false;
    }
    responsavel.DefinirDataPagamento(dia);
    if (!responsavel.GravarAbertura()) {
        Mensagem(QStringLiteral("0144"), kErro);
        return false;
    }
    try {
        // Reloading makes the environment hold the saved date, which the next Mostrar reads.
        m_Ambiente.RecarregarDatas(m_Banco);
    } catch (const EBancoDados&) {
        Mensagem(QStringLiteral("0144"), kErro);
        return false;
    }
    m_DataExibida = dia;
    m_SimulacaoHabilitada = true;
    m_FechamentoHabilitado = true;
    // When the save comes from the edit mode, this toggles it off and remembers the saved day as
    // the date Cancelar restores.
    NovaAbertura();
    return true;
}

int TAberturaMovimento::OferecerComplemento() {
    m_NoComplemento = -1;
    int vinculo = -1;
    for (const TRecArvore& registro : m_Arvore.Registros()) {
        // Takes the first record, in tree order, of type 'F' whose estado is not 2.
        if (registro.tipo == QLatin1Char('F') && registro.estado != 2) {
            vinculo = registro.no;
            break;
        }
    }
    // The question is asked only when the tree has more than one record and such a record exists.
    if (m_Arvore.QuantidadeRegistros() > 1 && vinculo >= 0 &&
        m_Utilitarios.ExibirMensagemArgs(
            QStringLiteral("FE"), kConfirmacao, 0, QStringLiteral("Deseja Incluir Complemento Saldo?"), 0, {},
            TBotaoMensagem::Sim | TBotaoMensagem::Nao) == TBotaoMensagem::ResultadoSim) {
        m_Arvore.LocalizarRegistro(vinculo);
        m_NoComplemento = vinculo;
    }
    return m_NoComplemento;
}

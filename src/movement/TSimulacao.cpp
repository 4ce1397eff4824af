/*
 * Simulates the collection for every bond taking part, one company or one bond. It checks that the
 * scope has participants, lists the bonds and preloads their data, then validates, calculates and
 * checks the minimum for each bond, recording inconsistencies and flagging tree nodes. The results
 * build up as company and bond lines, which TrabalhadoresDaEmpresa and PrimeiroDoPIS read
 * afterwards. Terminar stores the closing message, which is shown only after the transaction
 * commits. A new company line starts whenever the registration changes, so a company whose bonds
 * are not listed together gets more than one line.
 */
#include "TSimulacao.h"

#include "TAmbiente.h"
#include "TArvore.h"
#include "TCalculo.h"
#include "TConversao.h"
#include "TDBUtils.h"
#include "TDecimal.h"
#include "TEmpresa.h"
#include "TEscopoTransacao.h"
#include "TInconsistencia.h"
#include "TLeituraParticipantes.h"
#include "TRescisao.h"
#include "TResponsavel.h"
#include "TSaldoRescisorioMinimo.h"
#include "TUtilitarios.h"
#include "TValidacaoMovimento.h"
#include "TVinculo.h"

namespace {
constexpr int kErro = static_cast<int>(TTipoMensagem::Erro);
constexpr int kInformacao = static_cast<int>(TTipoMensagem::Informacao);
constexpr int kCalculoFalhou = 422;
const QString kVerificacao = QStringLiteral("SIMULACAO");

// A date counts only when TDataHora accepts it and it is positive.
bool DataValida(TDateTime data) {
    return TDataHora::EhData(data) && data > 0;
}
} // namespace

TSimulacao::TSimulacao(TDBUtils& banco, TArvore& arvore, TAmbiente& ambiente, TUtilitarios& utilitarios)
    : m_Banco(banco), m_Arvore(arvore), m_Ambiente(ambiente), m_Utilitarios(utilitarios) {}

TSimulacao::~TSimulacao() = default;

void TSimulacao::Mensagem(const QString& codigo, int tipo) {
    m_Utilitarios.ExibirMensagem(QStringLiteral("FE") + codigo, tipo, 0, QString(), 0, TBotaoMensagem::OK);
}

TResultadoSimulacao TSimulacao::SimularMovimento(TEscopoSimulacao escopo, int tipo, TDateTime admissao,
                                                 int categoria, qint64 pis, qint64 inscricao) {
    // All result state is reset so that lines from an earlier run never mix with this one.
    m_Empresas.clear();
    m_Trabalhadores.clear();
    m_NosInconsistentes.clear();
    m_EmpresaAtual = TLinhaEmpresaSimulacao{};
    m_MensagemFinal.clear();

    // The run's reads and its inconsistency rows share one transaction: a statement outside a
    // transaction starts and commits its own, and those commits, not the reads, would be most of
    // the time of a large collection. The rows are committed before the run's last message.
    TResultadoSimulacao resultado = TResultadoSimulacao::Vazia;
    {
        TEscopoTransacao transacao(m_Banco);
        resultado = Executar(escopo, tipo, admissao, categoria, pis, inscricao);
        transacao.Confirmar();
    }
    // A run that ends Listada sets no final message, so nothing is shown for it.
    if (!m_MensagemFinal.isEmpty())
        Mensagem(m_MensagemFinal, m_TipoMensagemFinal);
    return resultado;
}

// Only records the message; SimularMovimento shows it after the commit.
TResultadoSimulacao TSimulacao::Terminar(TResultadoSimulacao resultado, const QString& codigo, int tipo) {
    m_MensagemFinal = codigo;
    m_TipoMensagemFinal = tipo;
    return resultado;
}

TResultadoSimulacao TSimulacao::Executar(TEscopoSimulacao escopo, int tipo, TDateTime admissao, int categoria,
                                         qint64 pis, qint64 inscricao) {

    TResponsavel responsavel(&m_Banco, &m_Arvore);
    responsavel.ConsultarResponsavel();
    // Kind-3 inconsistency rows from earlier runs are deleted before this run records its own.
    TInconsistencia::ExcluirInconsistencias(3, &m_Banco);

    // A scope with no participating node ends with 0108 before any bond is read.
    if (!Participa(escopo, tipo, inscricao, pis, categoria, admissao)) {
        return Terminar(TResultadoSimulacao::SemParticipantes, QStringLiteral("0108"), kInformacao);
    }
    TVinculo vinculos(&m_Banco);
    if (!Carregar(vinculos, escopo, tipo, inscricao, pis, categoria, admissao)) {
        // The list call's own error number is used when it set one; otherwise 0144.
        return Terminar(TResultadoSimulacao::Vazia,
                        vinculos.CodigoErro().isEmpty() ? QStringLiteral("0144") : vinculos.CodigoErro(),
                        kErro);
    }

    // One calculation object and one minimum table for the whole run: the working-day calendar,
    // the opening, the companies, the index rows and the rate table are read once. The termination
    // records and the accounts of the listed bonds are read in one query each beforehand, so the
    // checks and the calculation of a bond read nothing more.
    TLeituraParticipantes leitura(m_Banco);
    Ler(leitura, escopo, tipo, inscricao, pis, categoria, admissao);
    TCalculo calculo(&m_Banco);
    calculo.DefinirLeitura(&leitura);
    TSaldoRescisorioMinimo minimo(m_Banco);
    TValidacaoMovimento validacao(m_Banco, m_Arvore, m_Ambiente, m_Utilitarios);
    validacao.DefinirLeitura(&leitura);
    const TDateTime pagamento = m_Ambiente.DataPagamento();
    bool inconsistente = false;
    int quantidade = 0;

    for (; !vinculos.Fim(); vinculos.Proximo()) {
        // The termination record comes from the preloaded reading instead of a query per bond.
        vinculos.CarregarRescisao(leitura.Rescisao(vinculos.Chave()));
        // The first bond opens the first company line even when the payment date then makes it
        // skip.
        if (quantidade++ == 0)
            NovaEmpresa(vinculos);
        // The payment date is read once, so an invalid date shows 0062 and skips each bond in
        // turn.
        if (!DataValida(pagamento)) {
            Mensagem(QStringLiteral("0062"), kInformacao);
            continue;
        }
        // A change of registration closes the current company line and opens the next one.
        if (vinculos.Inscricao() != m_EmpresaAtual.inscricao) {
            m_Empresas.push_back(m_EmpresaAtual);
            NovaEmpresa(vinculos);
        }

        QString nome;
        // -1 when the bond has no tree node; MarcarNo then does nothing and the name stays empty.
        const int no = NoDoVinculo(vinculos, nome);
        // A bond that fails the check is flagged on the tree but gets no line.
        if (!validacao.ValidarMovimentoVinculo(2, vinculos, kVerificacao, &responsavel)) {
            MarcarNo(no, true);
            inconsistente = true;
            continue;
        }

        const bool calculado = calculo.Calcular(vinculos, vinculos.Rescisao());
        const double total = calculo.Total();
        // A negative total ends the whole run at once with 0372: later bonds are not listed and
        // the current company line is not appended.
        if (total < 0) {
            return Terminar(TResultadoSimulacao::TotalNegativo, QStringLiteral("0372"), kInformacao);
        }
        if (!calculado) {
            // A failed calculation is recorded as 422, and the bond gets no line.
            RegistrarInconsistencia(kCalculoFalhou, vinculos, nome, responsavel);
            MarcarNo(no, true);
            inconsistente = true;
            continue;
        }
        const bool abaixoDoMinimo =
            minimo.AbaixoDoMinimo(vinculos.Categoria(), vinculos.DataMovimentacao(), calculo.BaseMulta());
        // A base below the minimum records 449, but the bond is still listed and added to the
        // company total.
        if (abaixoDoMinimo) {
            RegistrarInconsistencia(TSaldoRescisorioMinimo::kInconsistencia, vinculos, nome, responsavel);
            inconsistente = true;
        }
        // Called for every calculated bond, so a node flagged by an earlier run is set back to
        // consistent when it now passes.
        MarcarNo(no, abaixoDoMinimo);

        const TRescisao& rescisao = vinculos.Rescisao();
        TLinhaTrabalhadorSimulacao linha;
        linha.tipoInscricao = vinculos.TipoInscricao();
        linha.inscricao = vinculos.Inscricao();
        linha.pis = vinculos.PIS();
        linha.admissao = vinculos.DataAdmissao();
        linha.categoria = vinculos.Categoria();
        linha.dataMovimentacao = vinculos.DataMovimentacao();
        linha.remuneracao406 = rescisao.RemuneracaoAnterior();
        linha.remuneracao407 = rescisao.RemuneracaoRescisao();
        linha.remuneracao408 = rescisao.ValorAvisoPrevio();
        linha.remuneracao400 = rescisao.SaldoRescisorio();
        linha.total = total;
        linha.nome = nome;
        m_Trabalhadores.push_back(linha);
        // Summed in whole cents: 0.10 plus 0.20 gives 30 cents, stored back as 0.30 without binary
        // drift.
        m_EmpresaAtual.total =
            static_cast<double>(TDecimal::Centavos(m_EmpresaAtual.total) + TDecimal::Centavos(total)) / 100;
    }

    // The last company line is appended only when some bond was read.
    if (quantidade > 0)
        m_Empresas.push_back(m_EmpresaAtual);
    // An inconsistent run ends with 0368 even when it also listed bonds; a run with no bonds ends
    // with 0238.
    if (inconsistente) {
        return Terminar(TResultadoSimulacao::Inconsistente, QStringLiteral("0368"), kErro);
    }
    if (quantidade == 0) {
        return Terminar(TResultadoSimulacao::Vazia, QStringLiteral("0238"), kInformacao);
    }
    return TResultadoSimulacao::Listada;
}

bool TSimulacao::Participa(TEscopoSimulacao escopo, int tipo, qint64 inscricao, qint64 pis, int categoria,
                           TDateTime admissao) {
    switch (escopo) {
    case TEscopoSimulacao::Todos:
        return m_Arvore.Contar({1}) > 0;
    case TEscopoSimulacao::Empresa:
        for (const TRecArvore& registro : m_Arvore.Registros())
            if (registro.nivel == 1 && registro.inscricao == inscricao &&
                (tipo <= 0 || registro.tipoInscricao == tipo))
                return registro.estado == 1;
        return false;
    case TEscopoSimulacao::Vinculo:
        // The bond must be found, be of type F and be in state 1; the checks read RegistroAtual,
        // which LocalizarVinculo has just set.
        return m_Arvore.LocalizarVinculo(tipo, inscricao, pis, categoria, admissao) &&
               m_Arvore.RegistroAtual().tipo == QLatin1Char('F') && m_Arvore.RegistroAtual().estado == 1;
    }
    return false;
}

bool TSimulacao::Carregar(TVinculo& vinculos, TEscopoSimulacao escopo, int tipo, qint64 inscricao, qint64 pis,
                          int categoria, TDateTime admissao) {
    switch (escopo) {
    case TEscopoSimulacao::Todos:
        return vinculos.ListarVinculosNoMovimento(true, 0, 0, 0, 0, NullDate);
    case TEscopoSimulacao::Empresa:
        return vinculos.ListarVinculosNoMovimento(false, tipo, inscricao, 0, 0, NullDate);
    case TEscopoSimulacao::Vinculo:
        // Absent: an empty list (the run ends with FE0238).
        return vinculos.ConsultarVinculo({tipo, inscricao, pis, categoria, admissao}) ||
               vinculos.CodigoErro().isEmpty();
    }
    return false;
}

void TSimulacao::Ler(TLeituraParticipantes& leitura, TEscopoSimulacao escopo, int tipo, qint64 inscricao,
                     qint64 pis, int categoria, TDateTime admissao) {
    switch (escopo) {
    case TEscopoSimulacao::Todos:
        leitura.LerParticipantes(0, 0);
        break;
    case TEscopoSimulacao::Empresa:
        leitura.LerParticipantes(tipo, inscricao);
        break;
    case TEscopoSimulacao::Vinculo:
        leitura.LerVinculo({tipo, inscricao, pis, categoria, admissao});
        break;
    }
}

void TSimulacao::NovaEmpresa(TVinculo& vinculo) {
    // Reset so that the total starts at zero for each company.
    m_EmpresaAtual = TLinhaEmpresaSimulacao{};
    m_EmpresaAtual.tipoInscricao = vinculo.TipoInscricao();
    m_EmpresaAtual.inscricao = vinculo.Inscricao();
    m_EmpresaAtual.razaoSocial = vinculo.Empresa().RazaoSocial();
    m_EmpresaAtual.dataPagamento = m_Ambiente.DataPagamento();
}

int TSimulacao::NoDoVinculo(const TVinculo& vinculo, QString& nome) {
    nome.clear();
    if (!m_Arvore.LocalizarVinculo(vinculo.TipoInscricao(), vinculo.Inscricao(), vinculo.PIS(),
                                   vinculo.Categoria(), vinculo.DataAdmissao()))
        return -1;
    nome = m_Arvore.RegistroAtual().texto;
    return m_Arvore.RegistroAtual().no;
}

void TSimulacao::MarcarNo(int no, bool inconsistente) {
    if (no < 0 || no >= m_Arvore.QuantidadeRegistros())
        return;
    const TRecArvore registro = m_Arvore.Registros()[static_cast<size_t>(no)];
    m_Arvore.DefinirInconsistente(registro.tipoInscricao, registro.inscricao, registro.pis,
                                  registro.categoria, registro.admissao, inconsistente);
    // Each node is listed once, however many reasons flag it.
    if (inconsistente && !m_NosInconsistentes.contains(no))
        m_NosInconsistentes << no;
}

void TSimulacao::RegistrarInconsistencia(int mensagem, TVinculo& vinculo, const QString& nome,
                                         TResponsavel& responsavel) {
    TInconsistencia inconsistencia(&m_Banco);
    // The PIS is padded to 11 digits with leading zeros: 123 becomes 00000000123.
    inconsistencia.RegistrarCadastro(
        QString::number(mensagem), QString::number(responsavel.TipoInscricao()), nome,
        TConversao::DataFormatada(QStringLiteral("ddmmyyyy"), vinculo.DataAdmissao(), true),
        QString::number(vinculo.Categoria()),
        QString::number(vinculo.PIS()).rightJustified(11, QLatin1Char('0')), vinculo.Empresa().RazaoSocial(),
        QString::number(vinculo.Inscricao()), QString::number(vinculo.TipoInscricao()),
        responsavel.RazaoSocial(), responsavel.Inscricao());
}

std::vector<TLinhaTrabalhadorSimulacao> TSimulacao::TrabalhadoresDaEmpresa(qint64 inscricao) const {
    std::vector<TLinhaTrabalhadorSimulacao> linhas;
    // Copies the run's lines for one registration in list order; the registration type is not
    // compared.
    for (const TLinhaTrabalhadorSimulacao& linha : m_Trabalhadores)
        if (linha.inscricao == inscricao)
            linhas.push_back(linha);
    return linhas;
}

const TLinhaTrabalhadorSimulacao*
TSimulacao::PrimeiroDoPIS(const std::vector<TLinhaTrabalhadorSimulacao>& linhas, qint64 pis) {
    // The first line with that PIS wins; the pointer is into the given vector and lives only as
    // long as it does.
    for (const TLinhaTrabalhadorSimulacao& linha : linhas)
        if (linha.pis == pis)
            return &linha;
    return nullptr;
}

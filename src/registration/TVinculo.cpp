/*
 * Holds one employment bond, filled either from its own query (CarregarRegistro) or from a
 * worker-and-bond row (CarregarDeTrabalhador), and runs the bond's field checks, each of which
 * clears and then sets a message code. The company, worker and termination objects are created on
 * first use. When CarregarAgregados is on and the key allows it, they load by their own queries;
 * LiberarAgregados drops them. SequenciaCadastro chains the worker's, the bond's and the
 * termination's checks. ValidarCadastro walks the loaded rows from the current position, records
 * failures as inconsistencies and stores each bond's validation mark with GravarValidacao.
 */
#include "TVinculo.h"

#include "TSequenciaValidacao.h"

#include "EBancoDados.h"
#include "TEmpresa.h"
#include "TEscopoTransacao.h"
#include "TInconsistencia.h"
#include "TRescisao.h"
#include "TResponsavel.h"
#include "TTrabalhador.h"
#include "TValidacao.h"

namespace {

// This object's own listings read these columns by their plain names. The worker query in
// TTrabalhador uses aliases instead, which CarregarDeTrabalhador reads.
const QString kSelectVinculo = QStringLiteral(
    "SELECT V.NU_TIPO_INSO_EMPRA, V.NU_INSCRICAO, V.NU_PIS, V.NU_CATEGORIA, V.DT_ADMISSAO_VINCULO, "
    "V.CO_MOVIMENTACAO, V.CO_CBO, V.CO_SAQUE, V.DT_OPCAO, V.NU_TIPO_INSO_TMDR, V.NU_INSCRICAO_TMDR, "
    "V.IC_AVISO_PREVIO, V.DT_INICIO_AVISO_PRVO, V.IC_REPOSICAO_VAGAS, V.QT_HORAS_TRBS_SMNA, "
    "V.IC_ESTADO_MOVIMENTO, V.DT_MOVIMENTACAO_VINCULO, V.NU_BANCO_CONTA, V.NU_AGENCIA_CONTA, "
    "V.NU_CONTA_BANCARIA, V.IC_VALIDACAO_VINCULO, M.DE_MOVIMENTACAO");
// A bond whose movement code is not registered is still listed (and refused by the checks).
const QString kFromVinculo =
    QStringLiteral(" FROM SFGTBG04_VINCULO_EMPREGATICIO V LEFT JOIN "
                   "SFGTBT07_TIPO_MOVIMENTACAO M ON M.CO_MOVIMENTACAO = V.CO_MOVIMENTACAO");

TDateTime Dia(int ano, int mes, int dia) {
    return TDataHora::Codificar(ano, mes, dia);
}

bool EhData(TDateTime data) {
    return TDataHora::EhData(data);
}

// The bank number as three digits; empty when none.
QString TextoBanco(const TValor& valor) {
    // A bank of 1 becomes "001" and 0 gives empty, so a bank never given stays empty and
    // ValidarBanco then checks no format.
    const qint64 numero = valor.AsInt64();
    return numero == 0 ? QString() : QStringLiteral("%1").arg(numero, 3, 10, QLatin1Char('0'));
}

bool Zero(const QString& texto) {
    // True only for a non-empty text of digits whose value is 0: "000" is, "" and "0A" are not.
    return TValidacao::SoDigitos(texto) && !texto.isEmpty() && texto.toLongLong() == 0;
}

QString TextoData(TDateTime data, const QString& formato) {
    // A value that is no valid date gives an empty text instead of a formatted empty date.
    const QDate dia = TDataHora::ParaData(data);
    return dia.isValid() ? dia.toString(formato) : QString();
}

} // namespace

TVinculo::TVinculo(TDBUtils* banco) : TNegocio(banco) {
    DefinirTextoSelect(kSelectVinculo);
    DefinirTextoFrom(kFromVinculo);
}

TVinculo::~TVinculo() = default;

// Clears every field, the inconsistency flag and movement description included, but leaves the
// company, worker and termination objects alone.
void TVinculo::Limpar() {
    m_TipoInscricao = 0;
    m_Inscricao = 0;
    m_PIS = 0;
    m_Categoria = 0;
    m_DataAdmissao = NullDate;
    m_EstadoMovimento = 0;
    m_TipoInscricaoTomador = 0;
    m_InscricaoTomador = 0;
    m_HorasSemanais = 0;
    m_AvisoPrevio = 0;
    m_ReposicaoVagas.clear();
    m_CBO.clear();
    m_CodigoMovimentacao.clear();
    m_CodigoSaque.clear();
    m_DataOpcao = NullDate;
    m_DataMovimentacao = NullDate;
    m_DataInicioAvisoPrevio = NullDate;
    m_DescricaoMovimentacao.clear();
    m_Inconsistente = false;
    m_BancoConta.clear();
    m_Agencia.clear();
    m_Conta.clear();
}

// m_TrabalhadorDono is not reset, so an owner set by TTrabalhador::Vinculo stays in place.
void TVinculo::LiberarAgregados() {
    m_Empresa.reset();
    m_Trabalhador.reset();
    m_Rescisao.reset();
}

void TVinculo::CarregarRegistro() {
    TNegocio::CarregarRegistro();
    Limpar();
    m_TipoInscricao = Campo("NU_TIPO_INSO_EMPRA").AsInteger();
    m_Inscricao = Campo("NU_INSCRICAO").AsInt64();
    m_PIS = Campo("NU_PIS").AsInt64();
    m_Categoria = Campo("NU_CATEGORIA").AsInteger();
    m_DataAdmissao = Campo("DT_ADMISSAO_VINCULO").AsDateTime();
    // Code columns are trimmed on load, so comparisons such as the category 6 CBO test see the
    // bare code.
    m_CodigoMovimentacao = Campo("CO_MOVIMENTACAO").AsString().trimmed();
    m_CBO = Campo("CO_CBO").AsString().trimmed();
    m_CodigoSaque = Campo("CO_SAQUE").AsString().trimmed();
    m_DataOpcao = Campo("DT_OPCAO").AsDateTime();
    m_TipoInscricaoTomador = Campo("NU_TIPO_INSO_TMDR").AsInteger();
    m_InscricaoTomador = Campo("NU_INSCRICAO_TMDR").AsInt64();
    m_AvisoPrevio = Campo("IC_AVISO_PREVIO").AsInteger();
    m_DataInicioAvisoPrevio = Campo("DT_INICIO_AVISO_PRVO").AsDateTime();
    m_ReposicaoVagas = Campo("IC_REPOSICAO_VAGAS").AsString().trimmed();
    m_HorasSemanais = Campo("QT_HORAS_TRBS_SMNA").AsInteger();
    m_EstadoMovimento = Campo("IC_ESTADO_MOVIMENTO").AsInteger();
    m_DataMovimentacao = Campo("DT_MOVIMENTACAO_VINCULO").AsDateTime();
    m_BancoConta = TextoBanco(Campo("NU_BANCO_CONTA"));
    m_Agencia = Campo("NU_AGENCIA_CONTA").AsString().trimmed();
    m_Conta = Campo("NU_CONTA_BANCARIA").AsString().trimmed();
    // Only "S" marks the bond inconsistent; NULL or any other value reads as consistent.
    m_Inconsistente = Campo("IC_VALIDACAO_VINCULO").AsString() == QLatin1String("S");
    m_DescricaoMovimentacao = Campo("DE_MOVIMENTACAO").AsString();
}

void TVinculo::CarregarDeTrabalhador(const TResultado& linha) {
    // Reads the aliased columns of the worker query, so it needs a TTrabalhador result positioned
    // on a row. Aggregates are dropped first so that a company or termination loaded for the
    // previous row is not reused for this one.
    LiberarAgregados();
    Limpar();
    m_TipoInscricao = linha.Campo("TP_INSCRICAO").AsInteger();
    m_Inscricao = linha.Campo("NU_INSCRICAO").AsInt64();
    m_PIS = linha.Campo("PIS_EMPREGADO").AsInt64();
    m_Categoria = linha.Campo("CATEGORIA").AsInteger();
    m_DataAdmissao = linha.Campo("DT_ADMISSAO").AsDateTime();
    m_CodigoMovimentacao = linha.Campo("CO_MOVIMENTACAO_VINCULO").AsString().trimmed();
    m_CBO = linha.Campo("CO_CBO_VINCULO").AsString().trimmed();
    m_CodigoSaque = linha.Campo("CO_SAQUE_VINCULO").AsString().trimmed();
    m_DataOpcao = linha.Campo("DT_OPCAO_VINCULO").AsDateTime();
    m_TipoInscricaoTomador = linha.Campo("NU_TIPO_INSO_TMDR_VINCULO").AsInteger();
    m_InscricaoTomador = linha.Campo("NU_INSCRICAO_TMDR_VINCULO").AsInt64();
    m_AvisoPrevio = linha.Campo("IC_AVISO_PREVIO_VINCULO").AsInteger();
    m_DataInicioAvisoPrevio = linha.Campo("DT_INCO_AVISO_PRVO_VINCULO").AsDateTime();
    m_ReposicaoVagas = linha.Campo("IC_REPOSICAO_VAGAS_VINCULO").AsString().trimmed();
    m_HorasSemanais = linha.Campo("QT_HORAS_TRBS_SMNA_VINCULO").AsInteger();
    m_EstadoMovimento = linha.Campo("IC_ESTADO_MOVIMENTO_VINCULO").AsInteger();
    m_DataMovimentacao = linha.Campo("DT_MOVIMENTACAO_VINCULO").AsDateTime();
    m_BancoConta = TextoBanco(linha.Campo("NU_BANCO_CONTA_EMPREGADO"));
    m_Agencia = linha.Campo("NU_AGENCIA_CONTA_EMPREGADO").AsString().trimmed();
    m_Conta = linha.Campo("NU_CONTA_BANCARIA_EMPREGADO").AsString().trimmed();
    m_Inconsistente = linha.Campo("IC_VALIDACAO_VINCULO").AsString() == QLatin1String("S");
    m_DescricaoMovimentacao = linha.Campo("DE_MOVIMENTACAO").AsString();
}

TChaveVinculo TVinculo::Chave() const {
    return {m_TipoInscricao, m_Inscricao, m_PIS, m_Categoria, m_DataAdmissao};
}

// Sets only the key fields; the other fields and any loaded aggregates keep their values.
void TVinculo::DefinirChave(const TChaveVinculo& chave) {
    m_TipoInscricao = chave.tipoInscricao;
    m_Inscricao = chave.inscricao;
    m_PIS = chave.pis;
    m_Categoria = chave.categoria;
    m_DataAdmissao = chave.admissao;
}

TEmpresa& TVinculo::Empresa() {
    // Created once. It is loaded only when CarregarAgregados is on and both company key parts are
    // positive; otherwise it stays unloaded.
    if (!m_Empresa) {
        m_Empresa = std::make_unique<TEmpresa>(&Banco());
        if (CarregarAgregados() && m_TipoInscricao > 0 && m_Inscricao > 0)
            m_Empresa->ConsultarEmpresa(m_TipoInscricao, m_Inscricao);
    }
    return *m_Empresa;
}

TTrabalhador& TVinculo::Trabalhador() {
    // An owning worker is returned as it is and never reloaded. Otherwise a worker of its own is
    // created once and loaded by the bond's key when aggregates are on and the key is complete.
    if (m_TrabalhadorDono != nullptr)
        return *m_TrabalhadorDono;
    if (!m_Trabalhador) {
        m_Trabalhador = std::make_unique<TTrabalhador>(&Banco());
        if (CarregarAgregados() && Chave().Completa())
            m_Trabalhador->ConsultarVinculoTrabalhador(Chave());
    }
    return *m_Trabalhador;
}

TRescisao& TVinculo::Rescisao() {
    if (!m_Rescisao) {
        m_Rescisao = std::make_unique<TRescisao>(&Banco());
        // The termination object is told its owning bond before any query runs.
        m_Rescisao->DefinirVinculoDono(this);
        if (CarregarAgregados() && Chave().Completa())
            m_Rescisao->ConsultarRescisao(Chave());
    }
    return *m_Rescisao;
}

void TVinculo::RecarregarRescisao() {
    // Without a termination object, Rescisao() creates and loads one. An existing one is queried
    // again in place, and keeps its old data when the load conditions fail.
    if (!m_Rescisao) {
        Rescisao();
        return;
    }
    if (CarregarAgregados() && Chave().Completa())
        m_Rescisao->ConsultarRescisao(Chave());
}

void TVinculo::CarregarRescisao(std::unique_ptr<TResultado> linha) {
    // Replaces any termination object with one built over the given rows without querying,
    // positioned on the first row.
    m_Rescisao = std::make_unique<TRescisao>(&Banco());
    m_Rescisao->DefinirVinculoDono(this);
    m_Rescisao->DefinirResultado(std::move(linha));
    m_Rescisao->Primeiro();
}

QString TVinculo::DescricaoAvisoPrevio() const {
    switch (m_AvisoPrevio) {
    case 1:
        return QStringLiteral("1 - Trabalhado");
    case 2:
        return QStringLiteral("2 - Indenizado");
    case 3:
        return QStringLiteral("3 - Ausência/Dispensa");
    default:
        return QString();
    }
}

bool TVinculo::ExisteNaTabela(const QString& sql, const TParametros& parametros, bool& existe) {
    try {
        // The answer is whether the query ran. `existe` tells whether the first value is above 0,
        // and is false for an empty result. A database failure answers false with 0144, and
        // callers then return false leaving that code.
        const auto linhas = Banco().Query(sql, parametros);
        existe = !linhas->Vazio() && linhas->Valor(0).AsInt64() > 0;
        return true;
    } catch (const EBancoDados&) {
        DefinirCodigoErro("0144");
        return false;
    }
}

int TVinculo::FPASEmpresa() {
    // An empty or non-numeric FPAS text gives 0 through QString::toInt; the first call loads the
    // company through Empresa().
    return Empresa().FPAS().trimmed().toInt();
}

bool TVinculo::ValidarCategoria(bool tabelaApenas) {
    DefinirCodigoErro(QString());
    // 255 and 0 are refused before the table lookup.
    if (m_Categoria == 255) {
        DefinirCodigoErro("0014");
        return false;
    }
    if (m_Categoria == 0) {
        DefinirCodigoErro("0015");
        return false;
    }
    bool existe = false;
    if (!ExisteNaTabela("SELECT COUNT(*) FROM SFGTBT04_CATEGORIA_EMPREGADO WHERE NU_CATEGORIA = ?",
                        {m_Categoria}, existe))
        return false;
    // A category missing from the table sets 0336 but does not stop. When tabelaApenas is false
    // the rule chain below runs too, and a matching rule replaces the code.
    if (!existe)
        DefinirCodigoErro("0336");
    if (!tabelaApenas) {
        // Only the first rule that matches sets its code; the variable named domestico stands for
        // category 6.
        const QString movimento = m_CodigoMovimentacao.trimmed().toUpper();
        const bool domestico = m_Categoria == 6;
        if (m_TipoInscricao == 1 && domestico)
            DefinirCodigoErro("0412");
        else if (!domestico && movimento == QLatin1String("I4"))
            DefinirCodigoErro("0406");
        else if (m_Categoria == 5 && Rescisao().OrigemSaldoRescisorio() != QLatin1String("N"))
            DefinirCodigoErro("0481");
        else if (FPASEmpresa() != 868 && domestico)
            DefinirCodigoErro("0424");
        else if (FPASEmpresa() == 868 && !domestico)
            DefinirCodigoErro("0431");
        else if (m_CodigoMovimentacao.trimmed() == QLatin1String("I1") && domestico)
            DefinirCodigoErro("0433");
    }
    return CodigoErro().isEmpty();
}

bool TVinculo::ValidarCBO() {
    DefinirCodigoErro(QString());
    const QString cbo = m_CBO.trimmed();
    // Category 6 must carry exactly 005121 and every other category must not, so an empty CBO on
    // category 6 gets 0016, not 0017. Only a code that passes both tests is looked up in the
    // occupation table.
    if (m_Categoria == 6 && cbo != QLatin1String("005121"))
        DefinirCodigoErro("0016");
    else if (m_Categoria != 6 && cbo == QLatin1String("005121"))
        DefinirCodigoErro("0390");
    else if (cbo.isEmpty())
        DefinirCodigoErro("0017");
    else {
        bool existe = false;
        if (!ExisteNaTabela("SELECT COUNT(*) FROM SFGTBT05_OCUPACAO_NIVEL_4 WHERE CO_CBO = ?", {cbo}, existe))
            return false;
        if (!existe)
            DefinirCodigoErro("0337");
    }
    return CodigoErro().isEmpty();
}

bool TVinculo::ValidarCodigoMovimentacao() {
    DefinirCodigoErro(QString());
    const QString codigo = m_CodigoMovimentacao.trimmed();
    if (codigo.isEmpty()) {
        DefinirCodigoErro("0027");
        return false;
    }
    // An I3 movement is refused when the termination's balance is above 0, before the table is
    // read; the termination is loaded if needed.
    if (codigo == QLatin1String("I3") && Rescisao().SaldoRescisorio() > 0) {
        DefinirCodigoErro("0483");
        return false;
    }
    bool existe = false;
    if (!ExisteNaTabela("SELECT COUNT(*) FROM SFGTBT07_TIPO_MOVIMENTACAO WHERE CO_MOVIMENTACAO = ?", {codigo},
                        existe))
        return false;
    if (!existe)
        DefinirCodigoErro("0338");
    return CodigoErro().isEmpty();
}

bool TVinculo::ValidarDataAdmissao(bool completo, const QList<TDateTime>& admissoesArquivo) {
    DefinirCodigoErro(QString());
    const int validade = TValidacao::ValidarData(m_DataAdmissao);
    // Categories for which a missing admission date gives 0039.
    const QList<int> exigem = {1, 3, 4, 5, 6, 7};
    // First match wins. The missing-date test for these categories comes before ValidarData's
    // answer 1, and answer 2 comes before both.
    if (validade == 2)
        DefinirCodigoErro("0043");
    else if (exigem.contains(m_Categoria) && m_DataAdmissao == NullDate)
        DefinirCodigoErro("0039");
    else if (validade == 1)
        DefinirCodigoErro("0046");
    else if (m_Categoria == 4 && EhData(m_DataAdmissao) && m_DataAdmissao < Dia(1998, 1, 22))
        DefinirCodigoErro("0041");
    else if (m_Categoria == 7 && EhData(m_DataAdmissao) && m_DataAdmissao < Dia(2000, 12, 20))
        DefinirCodigoErro("0040");
    // After any error above, or with completo false, the checks end here.
    if (!CodigoErro().isEmpty() || !completo)
        return CodigoErro().isEmpty();

    // The birth date comes from the worker, the owner when there is one. An empty or invalid birth
    // date skips every cross check and answers true, since that date has its own check in the
    // sequence.
    const TDateTime nascimento = Trabalhador().DataNascimento();
    if (!EhData(nascimento) || TValidacao::ValidarData(nascimento) != 0)
        return true;
    // A birth on or after the admission day gives 0044.
    if (EhData(m_DataAdmissao) && nascimento >= m_DataAdmissao) {
        DefinirCodigoErro("0044");
        return false;
    }
    // Any real date in admissoesArquivo earlier than the birth date gives 0443.
    for (const TDateTime admissao : admissoesArquivo) {
        if (EhData(admissao) && admissao < nascimento) {
            DefinirCodigoErro("0443");
            return false;
        }
    }
    bool existe = false;
    // Last, any stored bond of the same PIS admitted before the stored birth date also gives 0443.
    // This reads saved rows, not the values being edited.
    if (!ExisteNaTabela(
            "SELECT COUNT(*) FROM SFGTBG04_VINCULO_EMPREGATICIO V JOIN SFGTBG03_EMPREGADO E "
            "ON E.NU_PIS = V.NU_PIS WHERE V.NU_PIS = ? AND E.DT_NASCIMENTO > V.DT_ADMISSAO_VINCULO",
            {m_PIS}, existe))
        return false;
    if (existe)
        DefinirCodigoErro("0443");
    return CodigoErro().isEmpty();
}

bool TVinculo::ValidarDataOpcao() {
    DefinirCodigoErro(QString());
    const int validade = TValidacao::ValidarData(m_DataOpcao);
    const int c = m_Categoria;
    const TDateTime opcao = m_DataOpcao;
    const TDateTime admissao = m_DataAdmissao;
    const TDateTime constituicao = Dia(1988, 10, 5);
    const bool temOpcao = EhData(opcao);
    const bool temAdmissao = EhData(admissao);
    // One chain, first match wins. Without an option date, categories 1 and 3 to 7 get 0057 and
    // the others pass at once; every later rule needs a date.
    if (validade == 1)
        DefinirCodigoErro("0060");
    else if (validade == 2)
        DefinirCodigoErro("0382");
    else if ((c == 1 || (c >= 3 && c <= 7)) && !temOpcao)
        DefinirCodigoErro("0057");
    else if (!temOpcao)
        return true;
    else if (temAdmissao && opcao < admissao)
        DefinirCodigoErro("0059");
    else if ((c == 1 || c == 3) && opcao < Dia(1967, 1, 1))
        DefinirCodigoErro("0061");
    else if (c == 5 && opcao < Dia(1981, 6, 2))
        DefinirCodigoErro("0394");
    else if (temAdmissao && admissao < constituicao && opcao > constituicao && (c == 1 || c == 3))
        DefinirCodigoErro("0058");
    else if (c == 4 && opcao < Dia(1998, 1, 22))
        DefinirCodigoErro("0180");
    else if (c == 6 && opcao < Dia(2000, 3, 1))
        DefinirCodigoErro("0182");
    else if (c == 7 && opcao < Dia(2000, 12, 20))
        DefinirCodigoErro("0181");
    else if (temAdmissao && admissao >= constituicao && opcao != admissao &&
             (c == 1 || c == 3 || c == 4 || c == 7))
        DefinirCodigoErro("0056");
    return CodigoErro().isEmpty();
}

bool TVinculo::ValidarDataMovimentacao(bool verificarComplementos) {
    DefinirCodigoErro(QString());
    const TDateTime movimento = m_DataMovimentacao;
    const int validade = TValidacao::ValidarData(movimento);
    // The date is required, must not come before the option date or the admission date, and must
    // be on or after 16 February 1998.
    if (validade == 1)
        DefinirCodigoErro("0051");
    else if (validade == 2)
        DefinirCodigoErro("0383");
    else if (movimento == NullDate)
        DefinirCodigoErro("0050");
    else if (EhData(m_DataOpcao) && m_DataOpcao > movimento)
        DefinirCodigoErro("0426");
    else if (EhData(m_DataAdmissao) && movimento < m_DataAdmissao)
        DefinirCodigoErro("0175");
    else if (movimento < Dia(1998, 2, 16))
        DefinirCodigoErro("0393");
    if (!CodigoErro().isEmpty())
        return false;
    // Without verificarComplementos only these date rules apply and no query runs.
    if (!verificarComplementos)
        return true;

    const QDate dia = TDataHora::ParaData(movimento);
    // Competences are compared as year*100+month: a movement on 15 March 2001 gives 200103, so a
    // complement for April 2001 (200104) gives 0441.
    const int competenciaMovimento = dia.year() * 100 + dia.month();
    try {
        const auto complementos =
            Banco().Query("SELECT AA_COMPETENCIA, MM_COMPETENCIA FROM SFGTBG07_COMPLEMENTO_SALDO "
                          "WHERE " +
                              TChaveVinculo::Condicao(),
                          Chave().Parametros());
        for (complementos->Primeiro(); !complementos->Fim(); complementos->Proximo()) {
            const int competencia = complementos->Campo("AA_COMPETENCIA").AsInteger() * 100 +
                                    complementos->Campo("MM_COMPETENCIA").AsInteger();
            // Rows whose year and month compute below 1 are ignored.
            if (competencia >= 1 && competenciaMovimento < competencia) {
                DefinirCodigoErro("0441");
                return false;
            }
        }
    } catch (const EBancoDados&) {
        DefinirCodigoErro("0144");
        return false;
    }
    return true;
}

bool TVinculo::ValidarAvisoPrevio() {
    DefinirCodigoErro(QString());
    // Notice 2 with movement I3 is refused before the range test; otherwise only 1 to 3 pass.
    if (m_CodigoMovimentacao.trimmed() == QLatin1String("I3") && m_AvisoPrevio == 2)
        DefinirCodigoErro("0423");
    else if (m_AvisoPrevio < 1 || m_AvisoPrevio > 3)
        DefinirCodigoErro("0080");
    return CodigoErro().isEmpty();
}

bool TVinculo::ValidarInicioAvisoPrevio() {
    DefinirCodigoErro(QString());
    const TDateTime inicio = m_DataInicioAvisoPrevio;
    const int validade = TValidacao::ValidarData(inicio);
    const bool informada = EhData(inicio);
    // A date is allowed only when InicioAvisoPrevioAberto accepts the notice kind. A given date
    // must lie between the admission and movement dates, both days included, each bound applying
    // only when that date is set.
    if (validade == 1)
        DefinirCodigoErro("0331");
    else if (informada && !InicioAvisoPrevioAberto(m_AvisoPrevio))
        DefinirCodigoErro("0145");
    else if (validade == 2)
        DefinirCodigoErro("0384");
    else if (informada && ((EhData(m_DataAdmissao) && inicio < m_DataAdmissao) ||
                           (EhData(m_DataMovimentacao) && inicio > m_DataMovimentacao)))
        DefinirCodigoErro("0399");
    return CodigoErro().isEmpty();
}

bool TVinculo::ValidarHorasSemanais() {
    DefinirCodigoErro(m_HorasSemanais == 0 ? QStringLiteral("0111") : QString());
    return CodigoErro().isEmpty();
}

bool TVinculo::ValidarReposicaoVagas() {
    DefinirCodigoErro(QString());
    // Case does not matter: "s" passes as "S". The value is uppercased only when TTrabalhador
    // writes the bond.
    const QString valor = m_ReposicaoVagas.trimmed().toUpper();
    if (valor.isEmpty())
        DefinirCodigoErro("0114");
    else if (valor != QLatin1String("S") && valor != QLatin1String("N"))
        DefinirCodigoErro("0115");
    return CodigoErro().isEmpty();
}

bool TVinculo::ValidarCodigoSaque() {
    DefinirCodigoErro(QString());
    const QString saque = m_CodigoSaque.trimmed();
    // Three steps, each stopping at its own failure: a code must be given, must exist in
    // SFGTBT06_MOTIVO_SAQUE, and must be allowed for this movement code and category together.
    if (saque.isEmpty()) {
        DefinirCodigoErro("0029");
        return false;
    }
    bool existe = false;
    if (!ExisteNaTabela("SELECT COUNT(*) FROM SFGTBT06_MOTIVO_SAQUE WHERE CO_SAQUE = ?", {saque}, existe))
        return false;
    if (!existe) {
        DefinirCodigoErro("0030");
        return false;
    }
    if (!ExisteNaTabela(
            "SELECT COUNT(*) AS COUNT_SAQUE FROM SFGTBT23_SAQUE_MVMNO_CATEGORIA WHERE CO_SAQUE = ? "
            "AND CO_MOVIMENTACAO = ? AND NU_CATEGORIA = ?",
            {saque, m_CodigoMovimentacao.trimmed(), m_Categoria}, existe))
        return false;
    if (!existe)
        DefinirCodigoErro("0480");
    return CodigoErro().isEmpty();
}

bool TVinculo::ValidarTipoTomador() {
    DefinirCodigoErro(QString());
    // Types 0 to 2 are accepted, but type 0 only with inscription 0.
    if (m_TipoInscricaoTomador > 2 || m_TipoInscricaoTomador < 0 ||
        (m_TipoInscricaoTomador == 0 && m_InscricaoTomador != 0))
        DefinirCodigoErro("0148");
    return CodigoErro().isEmpty();
}

bool TVinculo::ValidarInscricaoTomador() {
    DefinirCodigoErro(QString());
    // Type 0 checks nothing; type 1 goes through ValidarCNPJ and type 2 through ValidarCEI.
    if (m_TipoInscricaoTomador == 1 && !TValidacao::ValidarCNPJ(m_InscricaoTomador))
        DefinirCodigoErro("0069");
    else if (m_TipoInscricaoTomador == 2 && !TValidacao::ValidarCEI(m_InscricaoTomador))
        DefinirCodigoErro("0054");
    return CodigoErro().isEmpty();
}

bool TVinculo::ValidarBanco() {
    DefinirCodigoErro(QString());
    const QString banco = m_BancoConta.trimmed();
    // Bank, agency and account are given together or not at all, and each of the three checks also
    // looks at the other two fields. A given bank must be exactly three digits and not all zeros,
    // the width TextoBanco produces on load.
    if (!banco.isEmpty()) {
        if (banco.size() != 3 || !TValidacao::SoDigitos(banco) || Zero(banco))
            DefinirCodigoErro("0032");
    } else if (!m_Agencia.trimmed().isEmpty() || !m_Conta.trimmed().isEmpty()) {
        DefinirCodigoErro("0031");
    }
    return CodigoErro().isEmpty();
}

bool TVinculo::ValidarAgencia() {
    DefinirCodigoErro(QString());
    const QString agencia = m_Agencia.trimmed();
    if (!agencia.isEmpty()) {
        // A given agency may have any number of digits but not all zeros; an empty agency beside a
        // bank or account gives 0022.
        if (!TValidacao::SoDigitos(agencia) || Zero(agencia))
            DefinirCodigoErro("0023");
    } else if (!m_BancoConta.trimmed().isEmpty() || !m_Conta.trimmed().isEmpty()) {
        DefinirCodigoErro("0022");
    }
    return CodigoErro().isEmpty();
}

bool TVinculo::ValidarConta() {
    DefinirCodigoErro(QString());
    const QString conta = m_Conta.trimmed();
    if (!conta.isEmpty()) {
        // A given account is refused when all zeros, then when the bank or the agency is missing.
        // An empty account beside a bank or agency gives 0150.
        if (Zero(conta))
            DefinirCodigoErro("0150");
        else if (m_BancoConta.trimmed().isEmpty())
            DefinirCodigoErro("0032");
        else if (m_Agencia.trimmed().isEmpty())
            DefinirCodigoErro("0023");
    } else if (!m_BancoConta.trimmed().isEmpty() || !m_Agencia.trimmed().isEmpty()) {
        DefinirCodigoErro("0150");
    }
    return CodigoErro().isEmpty();
}

bool TVinculo::ConsultarVinculo(const TChaveVinculo& chave) {
    // Answers whether the key found a row; a failure sets 0144 and is not rethrown.
    try {
        Consultar(TextoSelect() + TextoFrom() + " WHERE " + TChaveVinculo::Condicao("V."),
                  chave.Parametros());
        Primeiro();
        return !Fim();
    } catch (const EBancoDados&) {
        DefinirCodigoErro("0144");
        return false;
    }
}

bool TVinculo::ListarVinculosNoMovimento(bool todos, int tipo, qint64 inscricao, qint64 pis, int categoria,
                                         TDateTime admissao) {
    QString filtro;
    TParametros parametros;
    if (!todos) {
        if (tipo > 0) {
            filtro += QStringLiteral(" AND V.NU_TIPO_INSO_EMPRA = ?");
            parametros.emplace_back(tipo);
        }
        if (inscricao > 0) {
            filtro += QStringLiteral(" AND V.NU_INSCRICAO = ?");
            parametros.emplace_back(inscricao);
        }
        if (pis > 0) {
            filtro += QStringLiteral(" AND V.NU_PIS = ?");
            parametros.emplace_back(pis);
        }
        if (categoria > 0) {
            filtro += QStringLiteral(" AND V.NU_CATEGORIA = ?");
            parametros.emplace_back(categoria);
        }
        if (admissao > 0) {
            filtro += QStringLiteral(" AND V.DT_ADMISSAO_VINCULO = ?");
            parametros.push_back(TValor::Data(admissao));
        }
    }
    try {
        Consultar(TextoSelect() + TextoFrom() + " WHERE V.IC_ESTADO_MOVIMENTO = 1" + filtro +
                      " ORDER BY V.NU_TIPO_INSO_EMPRA, V.NU_INSCRICAO, V.NU_PIS, V.DT_ADMISSAO_VINCULO, "
                      "V.NU_CATEGORIA",
                  parametros);
        Primeiro();
        return true;
    } catch (const EBancoDados&) {
        DefinirCodigoErro("0144");
        return false;
    }
}

bool TVinculo::ListarTodos() {
    try {
        // Every bond whatever its movement state, in key order.
        Consultar(TextoSelect() + TextoFrom() +
                  " ORDER BY V.NU_TIPO_INSO_EMPRA, V.NU_INSCRICAO, V.NU_PIS, V.DT_ADMISSAO_VINCULO, V.NU_CATEGORIA");
        Primeiro();
        return true;
    } catch (const EBancoDados&) {
        DefinirCodigoErro("0144");
        return false;
    }
}

bool TVinculo::GravarValidacao(bool todos, bool inconsistente) {
    const QString marca = inconsistente ? QStringLiteral("S") : QStringLiteral("N");
    try {
        TEscopoTransacao escopo(Banco());
        if (todos) {
            Banco().Execute("UPDATE SFGTBG04_VINCULO_EMPREGATICIO SET IC_VALIDACAO_VINCULO = ?", {marca});
            Banco().Execute("UPDATE SFGTBG04_VINCULO_EMPREGATICIO SET IC_ESTADO_MOVIMENTO = 0 "
                            "WHERE IC_VALIDACAO_VINCULO = 'S' AND IC_ESTADO_MOVIMENTO = 1");
        } else {
            // Otherwise only this bond's row is marked, its key parameters following the mark; an
            // inconsistent bond in movement also drops to state 0.
            TParametros parametros = {marca};
            const TParametros chave = Chave().Parametros();
            parametros.insert(parametros.end(), chave.begin(), chave.end());
            Banco().Execute("UPDATE SFGTBG04_VINCULO_EMPREGATICIO SET IC_VALIDACAO_VINCULO = ? WHERE " +
                                TChaveVinculo::Condicao(),
                            parametros);
            if (inconsistente)
                Banco().Execute("UPDATE SFGTBG04_VINCULO_EMPREGATICIO SET IC_ESTADO_MOVIMENTO = 0 WHERE " +
                                    TChaveVinculo::Condicao() + " AND IC_ESTADO_MOVIMENTO = 1",
                                chave);
        }
        escopo.Confirmar();
    } catch (const EBancoDados&) {
        DefinirCodigoErro("0144");
        return false;
    }
    // The in-memory flag and state change only after the commit, mirroring the rows.
    m_Inconsistente = inconsistente;
    if (inconsistente && m_EstadoMovimento == 1)
        m_EstadoMovimento = 0;
    return true;
}

void TVinculo::PrepararValidacao() {
    TTrabalhador& trabalhador = Trabalhador();
    // Work card number and series are compared as the fixed-width fields they are.
    if (!trabalhador.CTPS().isEmpty())
        trabalhador.DefinirCTPS(trabalhador.CTPS().rightJustified(7, QLatin1Char('0')));
    if (!trabalhador.SerieCTPS().isEmpty())
        trabalhador.DefinirSerieCTPS(trabalhador.SerieCTPS().rightJustified(5, QLatin1Char('0')));
    // A notice start of 0 is taken as not given.
    if (m_DataInicioAvisoPrevio == 0)
        m_DataInicioAvisoPrevio = NullDate;
}

TSequenciaValidacao TVinculo::SequenciaCadastro(bool verificarComplementos) {
    // Worker and termination are obtained once, before any step runs, so either may load by query
    // here. The lambdas capture references, so the sequence must not outlive this bond or its
    // worker.
    TTrabalhador& trabalhador = Trabalhador();
    TRescisao& rescisao = Rescisao();
    // Each step pairs a check with the reader of its code: worker checks read the worker's
    // CodigoErro, bond checks read this object's.
    auto doTrabalhador = [&trabalhador] { return trabalhador.CodigoErro(); };
    auto doVinculo = [this] { return CodigoErro(); };
    TSequenciaValidacao sequencia;
    sequencia.Adicionar(QStringLiteral("pis"), [&trabalhador] { return trabalhador.ValidarPIS(); }, doTrabalhador);
    sequencia.Adicionar(QStringLiteral("cpf"), [&trabalhador] { return trabalhador.ValidarCPF(); }, doTrabalhador);
    sequencia.Adicionar(QStringLiteral("categoria"), [this] { return ValidarCategoria(false); }, doVinculo);
    sequencia.Adicionar(QStringLiteral("nome"), [&trabalhador] { return trabalhador.ValidarNome(); }, doTrabalhador);
    sequencia.Adicionar(QStringLiteral("sexo"), [&trabalhador] { return trabalhador.ValidarSexo(); }, doTrabalhador);
    sequencia.Adicionar(QStringLiteral("grauInstrucao"), [&trabalhador] { return trabalhador.ValidarGrauInstrucao(); },
                        doTrabalhador);
    sequencia.Adicionar(QStringLiteral("cbo"), [this] { return ValidarCBO(); }, doVinculo);
    sequencia.Adicionar(QStringLiteral("ctps"), [&trabalhador] { return trabalhador.ValidarCTPS(true); }, doTrabalhador);
    sequencia.Adicionar(QStringLiteral("serieCtps"), [&trabalhador] { return trabalhador.ValidarSerieCTPS(true); },
                        doTrabalhador);
    sequencia.Adicionar(QStringLiteral("nascimento"), [&trabalhador] { return trabalhador.ValidarDataNascimento(); },
                        doTrabalhador);
    sequencia.Adicionar(QStringLiteral("admissao"), [this] { return ValidarDataAdmissao(true); }, doVinculo);
    sequencia.Adicionar(QStringLiteral("opcao"), [this] { return ValidarDataOpcao(); }, doVinculo);
    sequencia.Adicionar(QStringLiteral("movimentacao"),
                        [this, verificarComplementos] { return ValidarDataMovimentacao(verificarComplementos); },
                        doVinculo);
    sequencia.Adicionar(QStringLiteral("codigoMovimentacao"), [this] { return ValidarCodigoMovimentacao(); }, doVinculo);
    sequencia.Adicionar(QStringLiteral("avisoPrevio"), [this] { return ValidarAvisoPrevio(); }, doVinculo);
    sequencia.Adicionar(QStringLiteral("inicioAvisoPrevio"), [this] { return ValidarInicioAvisoPrevio(); }, doVinculo);
    sequencia.Adicionar(QStringLiteral("horasSemanais"), [this] { return ValidarHorasSemanais(); }, doVinculo);
    sequencia.Adicionar(QStringLiteral("reposicaoVagas"), [this] { return ValidarReposicaoVagas(); }, doVinculo);
    sequencia.Adicionar(QStringLiteral("codigoSaque"), [this] { return ValidarCodigoSaque(); }, doVinculo);
    sequencia.Adicionar(QStringLiteral("tipoTomador"), [this] { return ValidarTipoTomador(); }, doVinculo);
    sequencia.Adicionar(QStringLiteral("inscricaoTomador"), [this] { return ValidarInscricaoTomador(); }, doVinculo);
    sequencia.Adicionar(QStringLiteral("banco"), [this] { return ValidarBanco(); }, doVinculo);
    sequencia.Adicionar(QStringLiteral("agencia"), [this] { return ValidarAgencia(); }, doVinculo);
    sequencia.Adicionar(QStringLiteral("conta"), [this] { return ValidarConta(); }, doVinculo);
    // The termination's own sequence follows the last bond check, and every step keeps the order
    // of the Adicionar calls.
    sequencia.Anexar(rescisao.SequenciaInformacoes());
    return sequencia;
}

bool TVinculo::ValidarVinculoAtual(QString& codigo) {
    // Prepares the fields first. An empty answer from Primeira means approval, and the failing
    // code comes back in `codigo`.
    PrepararValidacao();
    return SequenciaCadastro().Primeira(codigo).isEmpty();
}

bool TVinculo::ValidarCadastro(bool registrar, TResponsavel* responsavel, TResultadoValidacao& resultado) {
    std::unique_ptr<TResponsavel> responsavelCarregado;
    // Without a responsible party from the caller, one is loaded for this call and freed at its
    // end.
    if (responsavel == nullptr) {
        responsavelCarregado = std::make_unique<TResponsavel>(&Banco());
        responsavelCarregado->ConsultarResponsavel();
        responsavel = responsavelCarregado.get();
    }
    // Only mensagem is cleared; encontrado keeps whatever the caller set and is only ever turned
    // on.
    resultado.mensagem.clear();
    try {
        // A database exception from any check or write in the loop ends the walk with 0144. Bonds
        // already processed keep the marks committed for them.
        return ValidarVinculosCarregados(registrar, *responsavel, resultado);
    } catch (const EBancoDados&) {
        DefinirCodigoErro("0144");
        return false;
    }
}

bool TVinculo::ValidarVinculosCarregados(bool registrar, TResponsavel& responsavel,
                                         TResultadoValidacao& resultado) {
    // Walks from the current row to the end, so the caller positions the listing first.
    while (!Fim()) {
        QString codigo;
        const bool aprovado = ValidarVinculoAtual(codigo);
        if (!aprovado) {
            resultado.encontrado = true;
            if (registrar) {
                TInconsistencia inconsistencia(&Banco());
                TTrabalhador& trabalhador = Trabalhador();
                TEmpresa& empresa = Empresa();
                // A failing bond is recorded with the worker name, the admission as ddMMyyyy, the
                // category, the PIS padded to 11 digits, the company name and key, and the
                // responsible party's data. A responsible type of 0 or less goes as an empty text.
                inconsistencia.RegistrarCadastro(
                    codigo,
                    responsavel.TipoInscricao() > 0 ? QString::number(responsavel.TipoInscricao())
                                                    : QString(),
                    trabalhador.Nome(), TextoData(m_DataAdmissao, QStringLiteral("ddMMyyyy")),
                    QString::number(m_Categoria), QString::number(m_PIS).rightJustified(11, QLatin1Char('0')),
                    empresa.RazaoSocial(), QString::number(m_Inscricao), QString::number(m_TipoInscricao),
                    responsavel.RazaoSocial(), responsavel.Inscricao());
            }
        }
        // Each bond's mark is written whether it passed or not; a failed write stops the walk and
        // answers false.
        if (!GravarValidacao(false, !aprovado))
            return false;
        // mensagem ends with the code of the last bond walked, empty when that one passed, not the
        // first failure.
        resultado.mensagem = aprovado ? QString() : codigo;
        Proximo();
    }
    return true;
}

QString TVinculo::CodigoMovimentacaoGravado(const TChaveVinculo& chave) {
    try {
        // Reads the stored movement code of a key, whatever row this object has loaded. A missing
        // row and a database failure both answer empty and are told apart only by 0144.
        const auto linhas = Banco().Query("SELECT CO_MOVIMENTACAO FROM SFGTBG04_VINCULO_EMPREGATICIO WHERE " +
                                              TChaveVinculo::Condicao(),
                                          chave.Parametros());
        return linhas->Vazio() ? QString() : linhas->Valor(0).AsString().trimmed();
    } catch (const EBancoDados&) {
        DefinirCodigoErro("0144");
        return QString();
    }
}

double TVinculo::ValorDissidioGravado(const TChaveVinculo& chave) {
    try {
        // Returns 0.0 both for a missing termination row and on failure; only CodigoErro separates
        // the two.
        const auto linhas = Banco().Query("SELECT VR_DISSIDIO FROM SFGTBG06_INFORMACAO_RESCISAO WHERE " +
                                              TChaveVinculo::Condicao(),
                                          chave.Parametros());
        return linhas->Vazio() ? 0.0 : linhas->Valor(0).AsFloat();
    } catch (const EBancoDados&) {
        DefinirCodigoErro("0144");
        return 0.0;
    }
}

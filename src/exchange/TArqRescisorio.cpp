/*
 * Builds, saves and sends the rescission file. Gerar resets the run, creates the database
 * aggregates in Criar and calls Executar. Executar lists the bonds in the movement and writes a
 * "00" header. For each employer it writes a "10", then per bond a "40", a "42" and complement
 * lines "44" to "46", and closes the employer with an "80"; a single "90" ends the file. Each line
 * goes through Adicionar, which numbers it and checks its length. The "10" line is rewritten in
 * FecharEmpresa once the employer's totals give its bar code. The lines are stored through
 * m_Envio, saved to disk and transmitted; on acceptance the collection is closed. A failed write
 * the run depends on throws from Exigir, and Gerar turns that into a false result.
 */
#include "TArqRescisorio.h"

#include "EArquivoInterrompido.h"
#include "TAlteracaoCadastral.h"
#include "TCalculo.h"
#include "TCodigoBarras.h"
#include "TComplementoSaldo.h"
#include "TConclusaoFechamento.h"
#include "TConsultasSistema.h"
#include "TEmpresa.h"
#include "TGuiaEmpresa.h"
#include "TGuiaTrabalhador.h"
#include "TLayoutRescisorio.h"
#include "TLeituraGuia.h"
#include "TRegistroArquivo.h"
#include "TRegistrosRescisorio.h"
#include "TRescisao.h"
#include "TResponsavel.h"
#include "TSaldoRescisorioMinimo.h"
#include "TTrabalhador.h"
#include "TTravaMovimento.h"
#include "TVinculo.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QStringEncoder>
#include <stdexcept>

namespace {

using L = TLayoutRescisorio;
using R = TRegistrosRescisorio;

// Inconsistency message numbers passed to Registrar by the steps below.
constexpr int kRegistroInvalido = 377;
constexpr int kCalculoFalhou = 422;
constexpr int kIndiceAusente = 372;
constexpr int kProtocoloVazio = 352;
constexpr int kDataReciboInvalida = 353;
constexpr int kGravacaoFalhou = 250;
// The channel result that Transmitir records as kGravacaoFalhou instead of taking the channel's
// message.
constexpr int kResultadoCanalGravacao = 18;

// A write the run cannot go on without has failed (the run answers 0144).
class EGravacaoInterrompida : public std::runtime_error {
public:
    // Not caught separately: Gerar's std::exception handler catches it and sets "0144" only when
    // no result message was set before.
    EGravacaoInterrompida() : std::runtime_error("gravação interrompida") {}
};

// The typed line of a record 10's bar code (empty when it is not 44 digits yet).
QString LinhaDigitavel(const QString& linhaEmpresa) {
    return TCodigoBarras::LinhaDigitavel(TArquivo::Campo(linhaEmpresa, L::Empresa::CodigoBarras));
}

// Formats with the C locale so the digits and layout do not follow the user's locale; an invalid
// date gives an empty string instead of text.
QString Data(TDateTime data, const QString& formato) {
    const QDate dia = TDataHora::ParaData(data);
    return dia.isValid() ? QLocale::c().toString(dia, formato) : QString();
}

} // namespace

TArqRescisorio::TArqRescisorio(TDBUtils* banco, TUtilitarios& utilitarios, const TConfiguracao& configuracao,
                               const TInstalacao& instalacao, TRelogio& relogio)
    : TArquivo(banco), m_Utilitarios(utilitarios), m_Configuracao(configuracao), m_Instalacao(instalacao),
      m_Relogio(relogio) {}

TArqRescisorio::~TArqRescisorio() = default;

// Resets every per-run field. m_LinhaEmpresa -1 means no employer is open, which makes Executar's
// loop open one for the first bond. m_ResultadoCanal stays -1 unless Gerar reads it from m_Envio.
void TArqRescisorio::Limpar() {
    TArquivo::Limpar();
    m_Cancelado = false;
    m_Arquivo.clear();
    m_ArquivoGuardado.clear();
    m_FalhaCopia.clear();
    m_ResultadoCanal = -1;
    m_ProtocoloEnviado.clear();
    m_DataEnvio = NullDate;
    m_DataPagamento = NullDate;
    m_TotaisEmpresa = {};
    m_TotaisArquivo = {};
    m_LinhaEmpresa = -1;
    m_Enviados.clear();
}

// Releases what Criar made, so each Gerar builds fresh aggregates bound to the current database.
void TArqRescisorio::LiberarAgregados() {
    TArquivo::LiberarAgregados();
    m_GuiaTrabalhador.reset();
    m_GuiaEmpresa.reset();
    m_Minimo.reset();
    m_Alteracao.reset();
    m_Complemento.reset();
    m_Empresa.reset();
    m_Vinculo.reset();
    m_Calculo.reset();
    m_Responsavel.reset();
    m_Envio.reset();
}

// Entry point: the result is true only when Executar succeeded and the user did not cancel.
bool TArqRescisorio::Gerar() {
    // Without a progress object a null one is used, so the steps can dereference m_Progresso; it
    // is put back to null at the end.
    if (m_Progresso == nullptr)
        m_Progresso = &m_ProgressoNulo;
    Limpar();
    DefinirCodigoErro(QString());
    DefinirTipoArquivo(kTipoArquivo);
    Linhas().clear();
    bool sucesso = false;
    try {
        Criar();
        LimparInconsistencias();
        sucesso = Executar();
    } catch (const EArquivoInterrompido&) {
        sucesso = false;
    } catch (const std::exception&) {
        sucesso = false;
        if (MensagemResultado().isEmpty())
            DefinirMensagemResultado(QStringLiteral("0144"));
    }
    // m_Envio exists only if Criar got that far. The channel result is read before Desfazer, and
    // the copy is taken before RemoverArquivos deletes the saved file. This runs on success,
    // failure and exceptions alike.
    if (m_Envio) {
        m_ResultadoCanal = m_Envio->ResultadoCanal();
        m_Envio->Desfazer();
        CopiarArquivo();
        m_ArquivoGuardado = m_Envio->RemoverArquivos(m_Arquivo);
    }
    // Inconsistencies recorded by any step are committed whatever the outcome.
    ConfirmarInconsistencias();
    LiberarAgregados();
    if (m_Progresso == &m_ProgressoNulo)
        m_Progresso = nullptr;
    return sucesso && !m_Cancelado;
}

void TArqRescisorio::Criar() {
    TDBUtils& banco = Banco();
    m_Envio = std::make_unique<TEnvioArquivo>(banco, m_Utilitarios, m_Configuracao, m_Relogio);
    m_Envio->DefinirExecucaoCanal(m_ExecucaoCanal);
    m_Responsavel = std::make_unique<TResponsavel>(&banco);
    m_Calculo = std::make_unique<TCalculo>(&banco);
    m_Calculo->DefinirRegistroIndiceAusente([this](const TChaveVinculo&, TDateTime competencia) {
        TDadosInconsistencia dados = DadosVinculo(QStringLiteral("40"));
        dados.conteudo = Data(competencia, QStringLiteral("MM/yyyy"));
        Registrar(kIndiceAusente, dados);
    });
    m_Vinculo = std::make_unique<TVinculo>(&banco);
    m_Empresa = std::make_unique<TEmpresa>(&banco);
    m_Complemento = std::make_unique<TComplementoSaldo>(&banco);
    m_Alteracao = std::make_unique<TAlteracaoCadastral>(&banco);
    m_Minimo = std::make_unique<TSaldoRescisorioMinimo>(banco);
    m_GuiaEmpresa = std::make_unique<TGuiaEmpresa>(&banco);
    m_GuiaTrabalhador = std::make_unique<TGuiaTrabalhador>(&banco);
}

// Cancellation is latched, so once seen every later check also stops.
bool TArqRescisorio::Continuar() {
    if (m_Progresso->Cancelado())
        m_Cancelado = true;
    return !m_Cancelado;
}

void TArqRescisorio::Exigir(bool gravado) {
    if (!gravado)
        throw EGravacaoInterrompida();
}

// The order matters: responsible party, bond listing, sending session, movement lock, then the
// lines. A failure before the lock returns with only a result message.
bool TArqRescisorio::Executar() {
    TProgressoTarefa& progresso = *m_Progresso;
    if (!m_Responsavel->ConsultarResponsavel()) {
        DefinirMensagemResultado(QStringLiteral("0144"));
        return false;
    }
    const QString certificado = m_Envio->Certificado();
    m_Vinculo->DefinirCodigoErro(QString());
    // An empty listing is treated like a failed one, "0108", unless the bond reported a database
    // failure ("0144").
    if (!m_Vinculo->ListarVinculosNoMovimento(true, 0, 0, 0, 0, NullDate) || m_Vinculo->Fim()) {
        DefinirMensagemResultado(m_Vinculo->CodigoErro() == QLatin1String("0144") ? QStringLiteral("0144")
                                                                                  : QStringLiteral("0108"));
        return false;
    }
    // One step per bond plus three Avancar calls after the loop (saved, transmitted, concluded).
    // For example, 10 bonds give a maximum of 13.
    progresso.DefinirMaximo(m_Vinculo->Quantidade() + 3);
    progresso.MarcarEtapa(1);
    Exigir(m_Envio->Iniciar(kTipoArquivo, certificado));
    switch (TTravaMovimento::Travar(Banco())) {
    case TTravaMovimento::TSituacao::Obtida:
        break;
    case TTravaMovimento::TSituacao::EmUso:
        DefinirMensagemResultado(QStringLiteral("0500"));
        return false;
    case TTravaMovimento::TSituacao::SemMovimento:
        DefinirMensagemResultado(QStringLiteral("0501"));
        return false;
    }
    // Read once and used by the header, every employer guide and every bar code.
    m_DataPagamento = m_Calculo->DataPagamento();
    if (!EscreverCabecalho(certificado))
        return false;

    for (m_Vinculo->Primeiro(); !m_Vinculo->Fim(); m_Vinculo->Proximo()) {
        if (!Continuar())
            return false;
        // A change of inscription type or number closes the open employer and opens the next, so
        // one employer's bonds must come consecutively from the listing.
        if (m_LinhaEmpresa < 0 || m_Vinculo->TipoInscricao() != m_Empresa->TipoInscricao() ||
            m_Vinculo->Inscricao() != m_Empresa->InscricaoNumero()) {
            if (m_LinhaEmpresa >= 0 && !FecharEmpresa())
                return false;
            if (!AbrirEmpresa())
                return false;
        }
        ProcessarVinculo();
        progresso.Avancar(false);
        // ProcessarVinculo returns nothing, so a fatal condition inside it is seen only through
        // CodigoErro().
        if (!CodigoErro().isEmpty())
            return false;
    }
    // The listing was not empty, so an employer is always open here to be closed.
    if (!Continuar() || !FecharEmpresa())
        return false;
    TRegistroArquivo totais = R::TotaisArquivo(m_TotaisArquivo);
    TDadosInconsistencia dados = DadosResponsavel();
    dados.registro = QStringLiteral("90");
    if (!Adicionar(totais, dados) || !CodigoErro().isEmpty())
        return false;

    // The lines are stored through the sending object before the file is written to disk.
    Exigir(m_Envio->GravarLinhas(Linhas()));
    progresso.MarcarEtapa(5);
    progresso.MarcarEtapa(2);
    if (!SalvarArquivo())
        return false;
    progresso.Avancar(false);
    if (!Continuar())
        return false;
    return Transmitir();
}

// The identifier is derived from the first kTamanhoBaseIdentificador characters of the built
// header. A hook in m_Identificador replaces the system query when set. The result is written into
// the header and given to the protocol.
bool TArqRescisorio::EscreverCabecalho(const QString& certificado) {
    const TConsultasSistema consultas(Banco());
    TRegistroArquivo cabecalho = R::Cabecalho(*m_Responsavel, consultas.TextoVersao(false), m_DataPagamento,
                                              m_Relogio.Agora(), certificado);
    const QString base = cabecalho.Linha().left(L::Cabecalho::kTamanhoBaseIdentificador);
    const QString identificador =
        m_Identificador ? m_Identificador(base) : consultas.IdentificadorArquivo(base);
    cabecalho.Digitos(L::Cabecalho::Identificador, identificador);
    m_Envio->Protocolo().DefinirIdentificadorArquivo(identificador);
    TDadosInconsistencia dados = DadosResponsavel();
    dados.registro = QStringLiteral("00");
    return Adicionar(cabecalho, dados);
}

bool TArqRescisorio::AbrirEmpresa() {
    const int tipo = m_Vinculo->TipoInscricao();
    const qint64 inscricao = m_Vinculo->Inscricao();
    m_Empresa->LimparCampos();
    m_Empresa->DefinirTipoInscricao(tipo);
    // Zero-padded to 14 digits, so inscription 12345 becomes "00000000012345".
    m_Empresa->DefinirInscricao(QStringLiteral("%1").arg(inscricao, 14, 10, QLatin1Char('0')));
    // An employer missing from the register keeps its key and blank data.
    Exigir(m_Empresa->ConsultarEmpresa(tipo, inscricao));
    m_TotaisEmpresa = {};
    TRegistroArquivo registro = R::Empresa(*m_Empresa);
    if (!Adicionar(registro, DadosEmpresa(QStringLiteral("10"))))
        return false;
    // Index of this "10" line, kept so FecharEmpresa can rewrite it with the real bar code.
    m_LinhaEmpresa = Linhas().size() - 1;
    TEnvioEmpresa envio;
    envio.tipoInscricao = tipo;
    envio.inscricao = inscricao;
    envio.razaoSocial = m_Empresa->RazaoSocial();
    Exigir(m_Envio->Protocolo().IncluirEnvioEmpresa(envio));
    // The guide waits for payment under the placeholder bar code until the employer is complete.
    TLeituraGuia::LerEmpresa(Linhas().last(), m_DataPagamento, *m_GuiaEmpresa);
    Exigir(m_GuiaEmpresa->GravarValidada());
    return true;
}

// Appends the "80" totals. It then derives the bar code from the totals and rewrites the
// employer's "10" line in place. Finally it moves the guide and the protocol from the provisional
// typed line to the final one.
bool TArqRescisorio::FecharEmpresa() {
    const int tipo = m_Empresa->TipoInscricao();
    const qint64 inscricao = m_Empresa->InscricaoNumero();
    TRegistroArquivo totais = R::TotaisEmpresa(tipo, inscricao, m_TotaisEmpresa);
    if (!Adicionar(totais, DadosEmpresa(QStringLiteral("80"))))
        return false;

    // The guide identifier names this second unless another guide already has it.
    const QDateTime instante = m_Emissao->Emitir(inscricao, m_Relogio, [this](const QString& identificador) {
        bool ok = true;
        const bool gravado = m_GuiaEmpresa->IdentificadorGravado(identificador, ok);
        Exigir(ok);
        return gravado;
    });
    const QString codigoBarras = TCodigoBarras::CodigoBarras(
        tipo, inscricao, m_DataPagamento, static_cast<double>(m_TotaisEmpresa.TotalGuia()) / 100, instante);
    QString& linha = Linhas()[m_LinhaEmpresa];
    const QString completa = R::CompletarEmpresa(linha, codigoBarras);
    // Either failure is reported against the employer's "10" line (1-based), not the "80" just
    // written.
    if (codigoBarras.isEmpty() || completa.size() != L::kTamanhoLinha) {
        Registrar(kRegistroInvalido, DadosEmpresa(QStringLiteral("10")),
                  static_cast<int>(m_LinhaEmpresa + 1));
        return false;
    }
    // Taken before the line is overwritten, because the guide stored in AbrirEmpresa is found by
    // this provisional typed line.
    const QString provisoria = LinhaDigitavel(linha);
    linha = completa;
    const QString linhaDigitavel = TCodigoBarras::LinhaDigitavel(codigoBarras);
    Exigir(m_GuiaEmpresa->AlterarCodigoBarras(provisoria, linhaDigitavel));
    TEnvioEmpresa envio;
    envio.tipoInscricao = tipo;
    envio.inscricao = inscricao;
    envio.codigoBarras = linhaDigitavel;
    envio.dataRecolhimento = m_DataPagamento;
    Exigir(m_Envio->Protocolo().AlterarEnvioEmpresa(envio));
    // Employer totals reach the file totals only after the employer closed without error.
    m_TotaisArquivo.Somar(m_TotaisEmpresa);
    m_TotaisEmpresa = {};
    return true;
}

// Builds one bond's lines and guide. A calculation failure records an inconsistency and writes
// nothing for the bond. Falling below the minimum is recorded but the lines are still written.
void TArqRescisorio::ProcessarVinculo() {
    TVinculo& vinculo = *m_Vinculo;
    const double total = m_Calculo->CalcularGravar(vinculo);
    if (total < 0) {
        Registrar(kCalculoFalhou, DadosVinculo(QStringLiteral("40")));
        return;
    }
    const double baseMulta = m_Calculo->BaseMulta();
    if (m_Minimo->AbaixoDoMinimo(vinculo.Categoria(), vinculo.DataMovimentacao(), baseMulta))
        Registrar(TSaldoRescisorioMinimo::kInconsistencia, DadosVinculo(QStringLiteral("40")));

    const TChaveVinculo chave = vinculo.Chave();
    // m_Alteracao is reused for every bond, so its error code and every key field are set again
    // each time.
    m_Alteracao->DefinirCodigoErro(QString());
    m_Alteracao->DefinirTipoInscricao(QString::number(chave.tipoInscricao));
    m_Alteracao->DefinirInscricao(QString::number(chave.inscricao));
    m_Alteracao->DefinirPIS(QString::number(chave.pis));
    m_Alteracao->DefinirCategoria(QString::number(chave.categoria));
    m_Alteracao->DefinirDataAdmissao(chave.admissao);
    m_Alteracao->DefinirNumeroEmpregadoBanco(QString());
    const bool alteracao = m_Alteracao->AlteracaoExiste();
    // Only a database failure ("0144") stops the run; any other error leaves the flag as returned.
    Exigir(m_Alteracao->CodigoErro() != QLatin1String("0144"));

    TRegistroArquivo trabalhador = R::Trabalhador(vinculo, alteracao, baseMulta);
    if (!Adicionar(trabalhador, DadosVinculo(QStringLiteral("40"))))
        return;
    // A copy, because Linhas().last() becomes the "42" line once it is appended; the "42" and
    // complement records are built from this "40" line.
    const QString linhaTrabalhador = Linhas().last();
    ++m_TotaisEmpresa.registros40;
    TEnvioEmpregado envio;
    envio.tipoInscricao = chave.tipoInscricao;
    envio.inscricao = chave.inscricao;
    envio.pis = chave.pis;
    envio.categoria = chave.categoria;
    envio.admissao = chave.admissao;
    envio.nome = vinculo.Trabalhador().Nome().trimmed();
    envio.totalRecolhido = total;
    envio.codigoMovimentacao = vinculo.CodigoMovimentacao();
    envio.dataMovimentacao = vinculo.DataMovimentacao();
    Exigir(m_Envio->Protocolo().IncluirEnvioEmpregado(envio));
    // These keys are the ones closed by TConclusaoFechamento after the bank accepts the file.
    m_Enviados.push_back(chave);

    TRegistroArquivo valores = R::Valores(linhaTrabalhador, vinculo.Rescisao());
    if (!Adicionar(valores, DadosVinculo(QStringLiteral("42"))))
        return;
    ++m_TotaisEmpresa.registros42;
    R::SomarVinculo(m_TotaisEmpresa, vinculo.Rescisao(), baseMulta);
    // The employer line still holds its provisional bar code here, since FecharEmpresa runs only
    // after the employer's last bond.
    TLeituraGuia::LerTrabalhador(LinhaDigitavel(Linhas().at(m_LinhaEmpresa)), linhaTrabalhador, Linhas().last(),
                                 *m_GuiaTrabalhador);
    Exigir(m_GuiaTrabalhador->Gravar());
    // Most bonds have no complement: one look at all kinds before the listing of each kind.
    m_Complemento->DefinirCodigoErro(QString());
    const bool complementos = m_Complemento->PossuiComplementos(chave);
    Exigir(m_Complemento->CodigoErro() != QLatin1String("0144"));
    if (!complementos)
        return;
    // Kinds 1, 2 and 3 give records "44", "45" and "46"; a write failure in one kind skips the
    // rest.
    for (const int tipo : {1, 2, 3})
        if (!EscreverComplementos(tipo, linhaTrabalhador))
            return;
}

// Writes one complement kind as records of up to kGruposPorRegistro groups each. With N groups per
// record, 2N+1 entries give three records and exactly N give two, the second with no groups.
bool TArqRescisorio::EscreverComplementos(int tipo, const QString& linhaTrabalhador) {
    m_Complemento->DefinirCodigoErro(QString());
    // A failed listing means no entries of this kind, which is not an error unless the database
    // failed.
    if (!m_Complemento->ListarComplementosTipo(m_Vinculo->Chave(), tipo)) {
        Exigir(m_Complemento->CodigoErro() != QLatin1String("0144"));
        return true;
    }
    const TDadosInconsistencia dados = DadosVinculo(QString::number(43 + tipo));
    TRegistroArquivo registro = R::Complemento(tipo, linhaTrabalhador);
    int grupos = 0;
    for (; !m_Complemento->Fim(); m_Complemento->Proximo()) {
        R::GrupoComplemento(registro, grupos, m_Complemento->AnoCompetencia(),
                            m_Complemento->MesCompetencia(), m_Complemento->Deposito());
        if (++grupos < L::Complemento::kGruposPorRegistro)
            continue;
        // A full record is closed; the next group (or, after the last, only zeros) opens another.
        R::FecharComplemento(registro, grupos);
        if (!Adicionar(registro, dados))
            return false;
        m_TotaisEmpresa.ContarComplemento(tipo);
        registro = R::Complemento(tipo, linhaTrabalhador);
        grupos = 0;
    }
    R::FecharComplemento(registro, grupos);
    if (!Adicionar(registro, dados))
        return false;
    m_TotaisEmpresa.ContarComplemento(tipo);
    return true;
}

// Writes Linhas() to a file named by the current moment in the scratch folder, with no check for
// an existing file of that name. It returns "0227" when the folder cannot be made and "0173" when
// opening, writing or flushing fails.
bool TArqRescisorio::SalvarArquivo() {
    const QString pasta = m_Instalacao.PastaTemp();
    if (!QDir().mkpath(pasta)) {
        DefinirMensagemResultado(QStringLiteral("0227"));
        return false;
    }
    m_Arquivo = pasta + QStringLiteral("/VASK") +
                QLocale::c().toString(m_Relogio.Agora(), QStringLiteral("yyyyMMddHHmmss")) +
                QStringLiteral(".VSK");
    QFile arquivo(m_Arquivo);
    bool gravado = arquivo.open(QIODevice::WriteOnly | QIODevice::Truncate);
    QStringEncoder codificador("windows-1252");
    for (qsizetype i = 0; gravado && i < Linhas().size(); ++i) {
        // Each line is encoded as windows-1252 and ended with CRLF; a short write stops the loop.
        const QByteArray bytes = codificador.encode(Linhas().at(i)) + "\r\n";
        gravado = arquivo.write(bytes) == bytes.size();
    }
    gravado = gravado && arquivo.flush();
    arquivo.close();
    if (!gravado) {
        DefinirMensagemResultado(QStringLiteral("0173"));
        return false;
    }
    return true;
}

// The copy is optional: it is skipped when no destination is set or the file was never saved. Its
// failure text is kept in m_FalhaCopia without changing the result.
void TArqRescisorio::CopiarArquivo() {
    if (m_Copia.isEmpty() || m_Arquivo.isEmpty() || !QFileInfo(m_Arquivo).isFile())
        return;
    // QFile::copy does not overwrite an existing file, so any earlier copy is removed first.
    QFile::remove(m_Copia);
    QFile origem(m_Arquivo);
    if (!origem.copy(m_Copia))
        m_FalhaCopia = origem.errorString();
}

// Sends the saved file. Each failure kind becomes either an inconsistency or a result message, and
// every failure returns false.
bool TArqRescisorio::Transmitir() {
    TProgressoTarefa& progresso = *m_Progresso;
    const bool enviado = m_Envio->Transmitir(m_Arquivo, TEnvioArquivo::kServicoRescisorio);
    progresso.MarcarEtapa(6);
    progresso.MarcarEtapa(3);
    TDadosInconsistencia dados = DadosResponsavel();
    if (!enviado) {
        switch (m_Envio->Falha()) {
        case TEnvioArquivo::TFalha::Canal:
            // A channel failure is recorded as a write failure for kResultadoCanalGravacao.
            // Otherwise the result is the channel's own message, or "0173" when it gave none.
            if (m_Envio->ResultadoCanal() == kResultadoCanalGravacao)
                Registrar(kGravacaoFalhou, dados);
            else if (m_Envio->MensagemCanal().isEmpty())
                DefinirMensagemResultado(QStringLiteral("0173"));
            else
                DefinirMensagemResultado(m_Envio->MensagemCanal());
            break;
        case TEnvioArquivo::TFalha::ProtocoloVazio:
            Registrar(kProtocoloVazio, dados);
            break;
        case TEnvioArquivo::TFalha::DataRecibo:
            dados.conteudo = m_Envio->DataHoraRecibo();
            Registrar(kDataReciboInvalida, dados);
            break;
        case TEnvioArquivo::TFalha::Confirmacao:
            dados.conteudo = TEnvioArquivo::kTextoFalhaConfirmacao;
            Registrar(kGravacaoFalhou, dados);
            break;
        case TEnvioArquivo::TFalha::Arquivo:
            DefinirMensagemResultado(QStringLiteral("0173"));
            break;
        case TEnvioArquivo::TFalha::Banco:
        case TEnvioArquivo::TFalha::Nenhuma:
            DefinirMensagemResultado(QStringLiteral("0144"));
            break;
        }
        return false;
    }
    progresso.Avancar(false);
    // Accepted by the bank: the collection is closed in the same transaction (a failure raises
    // and rolls everything back).
    TConclusaoFechamento::Concluir(Banco(), m_Enviados);
    // The collection was already closed above; a failed confirmation is still recorded and fails
    // the run.
    if (!m_Envio->Concluir()) {
        dados.conteudo = TEnvioArquivo::kTextoFalhaConfirmacao;
        Registrar(kGravacaoFalhou, dados);
        return false;
    }
    // Kept for the caller after m_Envio is released.
    m_ProtocoloEnviado = m_Envio->Protocolo().Protocolo();
    m_DataEnvio = m_Envio->Protocolo().DataEnvio();
    progresso.MarcarEtapa(7);
    progresso.Avancar(false);
    return true;
}

// Numbers the record with the 1-based position it will take and rejects it when its length is not
// L::kTamanhoLinha. A rejected record is not appended, so the next one receives the same number.
bool TArqRescisorio::Adicionar(TRegistroArquivo& registro, const TDadosInconsistencia& dados) {
    const int numero = static_cast<int>(Linhas().size() + 1);
    registro.Numero(L::Contador, numero);
    if (registro.Tamanho() != L::kTamanhoLinha) {
        Registrar(kRegistroInvalido, dados, numero);
        return false;
    }
    Linhas().append(registro.Linha());
    return true;
}

void TArqRescisorio::Registrar(int mensagem, const TDadosInconsistencia& dados, int linha) {
    RegistrarInconsistencia(dados, mensagem, linha);
}

// Without a responsible object (before Criar) the fields stay blank.
TDadosInconsistencia TArqRescisorio::DadosResponsavel() {
    TDadosInconsistencia dados;
    if (m_Responsavel) {
        dados.tipoInscricaoResponsavel = QString::number(m_Responsavel->TipoInscricao());
        dados.inscricaoResponsavel = m_Responsavel->Inscricao();
        dados.razaoSocialResponsavel = m_Responsavel->RazaoSocial();
    }
    return dados;
}

// Adds the open employer's key and name on top of the responsible party; m_Empresa must exist.
TDadosInconsistencia TArqRescisorio::DadosEmpresa(const QString& registro) {
    TDadosInconsistencia dados = DadosResponsavel();
    dados.registro = registro;
    dados.tipoInscricaoEmpresa = QString::number(m_Empresa->TipoInscricao());
    dados.inscricaoEmpresa = m_Empresa->Inscricao();
    dados.razaoSocial = m_Empresa->RazaoSocial();
    return dados;
}

// Adds the current bond's worker data on top of the employer's. An invalid admission date gives an
// empty admission field.
TDadosInconsistencia TArqRescisorio::DadosVinculo(const QString& registro) {
    TDadosInconsistencia dados = DadosEmpresa(registro);
    TVinculo& vinculo = *m_Vinculo;
    dados.pis = QString::number(vinculo.PIS());
    dados.categoria = QString::number(vinculo.Categoria());
    dados.admissao = Data(vinculo.DataAdmissao(), QStringLiteral("ddMMyyyy"));
    dados.nomeEmpregado = vinculo.Trabalhador().Nome().trimmed();
    return dados;
}

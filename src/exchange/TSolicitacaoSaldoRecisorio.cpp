#include "TSolicitacaoSaldoRecisorio.h"

#include "EArquivoInterrompido.h"
#include "EBancoDados.h"
#include "TConsultasSistema.h"
#include "TInstalacao.h"
#include "TLayoutSolicitacaoSaldo.h"
#include "TRegistro.h"
#include "TRegistroArquivo.h"
#include "TResponsavel.h"

#include <QDir>
#include <QFile>
#include <QStringEncoder>
#include <algorithm>
#include <stdexcept>
#include <tuple>

namespace {

using L = TLayoutSolicitacaoSaldo;

// The channel result that is recorded under message 250, rather than 156 plus the result.
constexpr int kResultadoCanalGravacao = 18;

// A write the request cannot go on without has failed (the request answers 0144).
class EGravacaoSolicitacao : public std::runtime_error {
public:
    // Thrown by Exigir so that a failed protocol write leaves Executar at once; Solicitar catches
    // it as a std::exception and answers 0144.
    EGravacaoSolicitacao() : std::runtime_error("gravação da solicitação interrompida") {}
};

// Orders bonds by employer type, inscription, PIS, category and admission date, in that order. Two
// bonds equal in all five fields are equivalent, which Solicitar uses to drop repeats.
bool Anterior(const TChaveVinculo& a, const TChaveVinculo& b) {
    return std::tie(a.tipoInscricao, a.inscricao, a.pis, a.categoria, a.admissao) <
           std::tie(b.tipoInscricao, b.inscricao, b.pis, b.categoria, b.admissao);
}

} // namespace

TSolicitacaoSaldoRecisorio::TSolicitacaoSaldoRecisorio(TDBUtils* banco, TUtilitarios& utilitarios,
                                                       const TConfiguracao& configuracao, TRelogio& relogio)
    : TArquivo(banco), m_Utilitarios(utilitarios), m_Configuracao(configuracao), m_Relogio(relogio) {}

TSolicitacaoSaldoRecisorio::~TSolicitacaoSaldoRecisorio() = default;

// Only the first value read under "Ambiente\\" is used, trimmed. For example, "C:\\Canal" becomes
// "C:/Canal/VASK/TEMP" once separators are converted and the path cleaned.
QString TSolicitacaoSaldoRecisorio::Pasta(const TRegistro& registro, const TInstalacao& instalacao,
                                          bool modoTeste) {
    const QString caminho =
        registro.LerRegistro(QStringLiteral("Ambiente\\"), {QStringLiteral("Caminho")}).value(0).trimmed();
    if (!caminho.isEmpty())
        return QDir::cleanPath(QDir::fromNativeSeparators(caminho) + QStringLiteral("/VASK/TEMP"));
    return modoTeste ? instalacao.PastaTemp() : QString();
}

std::vector<TChaveVinculo> TSolicitacaoSaldoRecisorio::Vinculos(TDBUtils& banco, int tipoInscricao,
                                                                qint64 inscricao) {
    QString sql = QStringLiteral(
        "SELECT V.NU_TIPO_INSO_EMPRA, V.NU_INSCRICAO, V.NU_PIS, V.NU_CATEGORIA, V.DT_ADMISSAO_VINCULO "
        "FROM SFGTBG04_VINCULO_EMPREGATICIO V WHERE EXISTS (SELECT 1 FROM SFGTBG06_INFORMACAO_RESCISAO R "
        "WHERE R.NU_TIPO_INSO_EMPRA = V.NU_TIPO_INSO_EMPRA AND R.NU_INSCRICAO = V.NU_INSCRICAO AND "
        "R.NU_PIS = V.NU_PIS AND R.NU_CATEGORIA = V.NU_CATEGORIA AND "
        "R.DT_ADMISSAO_VINCULO = V.DT_ADMISSAO_VINCULO)");
    TParametros parametros;
    // The employer filter and its two parameters are added only for a type above 0; otherwise
    // every bond with a termination record is listed.
    if (tipoInscricao > 0) {
        sql += QStringLiteral(" AND V.NU_TIPO_INSO_EMPRA = ? AND V.NU_INSCRICAO = ?");
        parametros = {tipoInscricao, inscricao};
    }
    sql += QStringLiteral(" ORDER BY V.NU_TIPO_INSO_EMPRA, V.NU_INSCRICAO, V.NU_PIS, V.NU_CATEGORIA, "
                          "V.DT_ADMISSAO_VINCULO");
    const auto linhas = banco.Query(sql, parametros);
    std::vector<TChaveVinculo> vinculos;
    for (linhas->Primeiro(); !linhas->Fim(); linhas->Proximo())
        vinculos.push_back(TChaveVinculo::DaLinha(*linhas));
    return vinculos;
}

// Resets the previous run's results and counters; the lines themselves are cleared separately in
// Solicitar.
void TSolicitacaoSaldoRecisorio::Limpar() {
    TArquivo::Limpar();
    m_Arquivo.clear();
    m_ArquivoGuardado.clear();
    m_FalhaPasta.clear();
    m_ResultadoCanal = -1;
    m_ProtocoloEnviado.clear();
    m_DataEnvio = NullDate;
    m_Empresas = 0;
    m_Trabalhadores = 0;
}

// Drops the responsible party and the send sequence, so m_Envio is null again between runs.
void TSolicitacaoSaldoRecisorio::LiberarAgregados() {
    TArquivo::LiberarAgregados();
    m_Responsavel.reset();
    m_Envio.reset();
}

void TSolicitacaoSaldoRecisorio::Exigir(bool gravado) {
    if (!gravado)
        throw EGravacaoSolicitacao();
}

// Sorting and then std::unique with Anterior's equivalence keeps one copy of each bond: entries A,
// B, A become A, B. Sorting also groups each employer's bonds, which the employer break in
// Executar relies on.
bool TSolicitacaoSaldoRecisorio::Solicitar(const QString& pasta, std::vector<TChaveVinculo> vinculos) {
    Limpar();
    DefinirCodigoErro(QString());
    DefinirTipoArquivo(kTipoArquivo);
    Linhas().clear();
    std::sort(vinculos.begin(), vinculos.end(), Anterior);
    const auto mesmo = [](const TChaveVinculo& a, const TChaveVinculo& b) {
        return !Anterior(a, b) && !Anterior(b, a);
    };
    vinculos.erase(std::unique(vinculos.begin(), vinculos.end(), mesmo), vinculos.end());
    bool sucesso = false;
    try {
        m_Envio = std::make_unique<TEnvioArquivo>(Banco(), m_Utilitarios, m_Configuracao, m_Relogio);
        m_Envio->DefinirExecucaoCanal(m_ExecucaoCanal);
        m_Responsavel = std::make_unique<TResponsavel>(&Banco());
        LimparInconsistencias();
        sucesso = Executar(pasta, vinculos);
    } catch (const EArquivoInterrompido&) {
        sucesso = false;
    } catch (const std::exception&) {
        sucesso = false;
        // A leftover "0005" is replaced by 0144 when an exception follows, just as an empty
        // message is.
        if (MensagemResultado().isEmpty() || MensagemResultado() == u"0005")
            DefinirMensagemResultado(QStringLiteral("0144"));
    }
    // m_Envio is null only when its construction threw. Otherwise the channel result is read,
    // Desfazer is called and the files are removed on every outcome, before inconsistencies are
    // confirmed and the objects released.
    if (m_Envio) {
        m_ResultadoCanal = m_Envio->ResultadoCanal();
        m_Envio->Desfazer();
        m_ArquivoGuardado = m_Envio->RemoverArquivos(m_Arquivo);
    }
    ConfirmarInconsistencias();
    LiberarAgregados();
    return sucesso;
}

bool TSolicitacaoSaldoRecisorio::Executar(const QString& pasta, const std::vector<TChaveVinculo>& vinculos) {
    // These checks run before any protocol is begun. No bond gives 0116; a blank or uncreatable
    // folder gives 0227, with the folder named in FalhaPasta(); a failed responsible-party query
    // gives 0144.
    if (vinculos.empty()) {
        DefinirMensagemResultado(QStringLiteral("0116"));
        return false;
    }
    if (pasta.trimmed().isEmpty() || !QDir().mkpath(pasta)) {
        m_FalhaPasta =
            QStringLiteral("Não foi possível criar o diretório temporário (") + pasta + QLatin1Char(')');
        DefinirMensagemResultado(QStringLiteral("0227"));
        return false;
    }
    if (!m_Responsavel->ConsultarResponsavel()) {
        DefinirMensagemResultado(QStringLiteral("0144"));
        return false;
    }
    Exigir(m_Envio->Iniciar(kTipoArquivo, m_Envio->Certificado()));
    EscreverCabecalho();
    const TChaveVinculo* anterior = nullptr;
    // An employer record is written whenever the type or inscription differs from the previous
    // bond's. Example: bonds (1,A,p1), (1,A,p2), (1,B,p3) give records 1, 2, 2, 1, 2 and two
    // employers.
    for (const TChaveVinculo& vinculo : vinculos) {
        if (anterior == nullptr || anterior->tipoInscricao != vinculo.tipoInscricao ||
            anterior->inscricao != vinculo.inscricao)
            EscreverEmpresa(vinculo);
        EscreverTrabalhador(vinculo);
        anterior = &vinculo;
    }
    EscreverTrailer();
    // The lines are stored in the protocol only after the trailer is written, so the stored set
    // matches the file.
    Exigir(m_Envio->GravarLinhas(Linhas()));
    m_Arquivo = QDir(pasta).filePath(kNomeArquivo);
    if (!SalvarArquivo()) {
        DefinirMensagemResultado(QStringLiteral("0173"));
        return false;
    }
    return Transmitir();
}

void TSolicitacaoSaldoRecisorio::EscreverCabecalho() {
    using C = L::Cabecalho;
    TRegistroArquivo registro(QStringLiteral("0"), L::kTamanhoLinha);
    registro.Numero(C::TipoInscricao, m_Responsavel->TipoInscricao());
    registro.Numero(C::Inscricao, m_Responsavel->InscricaoNumero());
    const TConsultasSistema consultas(Banco());
    registro.Data(C::Data, consultas.DataHoraServidor(true));
    registro.Numero(C::Um, 1);
    // The identifier is built from the header's first kTamanhoBaseIdentificador characters, which
    // already hold the type, inscription, date and the constant 1, before the identifier field is
    // filled.
    const QString base = registro.Linha().left(C::kTamanhoBaseIdentificador);
    const QString identificador =
        m_Identificador ? m_Identificador(base) : consultas.IdentificadorArquivo(base);
    registro.Digitos(C::Identificador, identificador);
    registro.Numero(L::Linha, 1);
    // The same identifier goes into the protocol, linking the protocol to this file.
    m_Envio->Protocolo().DefinirIdentificadorArquivo(identificador);
    Linhas().append(registro.Linha());
}

void TSolicitacaoSaldoRecisorio::EscreverEmpresa(const TChaveVinculo& vinculo) {
    using E = L::Empresa;
    TRegistroArquivo registro(QStringLiteral("1"), L::kTamanhoLinha);
    registro.Numero(E::TipoInscricao, vinculo.tipoInscricao);
    registro.Numero(E::Inscricao, vinculo.inscricao);
    registro.Numero(E::Um, 1);
    registro.Numero(L::Linha, Linhas().size() + 1);
    Linhas().append(registro.Linha());
    ++m_Empresas;

    TEnvioEmpresa envio;
    envio.tipoInscricao = vinculo.tipoInscricao;
    envio.inscricao = vinculo.inscricao;
    const auto nome = Banco().Query(QStringLiteral("SELECT NO_RAZAO_SOCIAL FROM SFGTBG02_EMPRESA WHERE "
                                                   "NU_TIPO_INSO_EMPRA = ? AND NU_INSCRICAO = ?"),
                                    {vinculo.tipoInscricao, vinculo.inscricao});
    // With no company row the name stays empty, but the protocol row is still added.
    if (!nome->Vazio())
        envio.razaoSocial = nome->Valor(0).AsString().trimmed();
    Exigir(m_Envio->Protocolo().IncluirEnvioEmpresa(envio));
}

void TSolicitacaoSaldoRecisorio::EscreverTrabalhador(const TChaveVinculo& vinculo) {
    using T = L::Trabalhador;
    TRegistroArquivo registro(QStringLiteral("2"), L::kTamanhoLinha);
    registro.Numero(T::TipoInscricao, vinculo.tipoInscricao);
    registro.Numero(T::Inscricao, vinculo.inscricao);
    registro.Numero(T::PIS, vinculo.pis);
    registro.Numero(T::Categoria, vinculo.categoria);
    registro.Data(T::DataAdmissao, vinculo.admissao);
    registro.Numero(L::Linha, Linhas().size() + 1);
    Linhas().append(registro.Linha());
    ++m_Trabalhadores;

    TEnvioEmpregado envio;
    envio.tipoInscricao = vinculo.tipoInscricao;
    envio.inscricao = vinculo.inscricao;
    envio.pis = vinculo.pis;
    envio.categoria = vinculo.categoria;
    envio.admissao = vinculo.admissao;
    // The name is looked up by PIS alone; with no row it stays empty and the worker row is still
    // added.
    const auto nome = Banco().Query(
        QStringLiteral("SELECT NO_EMPREGADO FROM SFGTBG03_EMPREGADO WHERE NU_PIS = ?"), {vinculo.pis});
    if (!nome->Vazio())
        envio.nome = nome->Valor(0).AsString().trimmed();
    Exigir(m_Envio->Protocolo().IncluirEnvioEmpregado(envio));
}

void TSolicitacaoSaldoRecisorio::EscreverTrailer() {
    TRegistroArquivo registro(QStringLiteral("9"), L::kTamanhoLinha);
    // The trailer carries only the employer count; workers are counted in m_Trabalhadores but not
    // written here.
    registro.Numero(L::Trailer::Empresas, m_Empresas);
    registro.Numero(L::Linha, Linhas().size() + 1);
    Linhas().append(registro.Linha());
}

// Encodes each line in windows-1252 and ends it with CR LF. A failed open skips the loop, and the
// first short write or a failed flush answers false.
bool TSolicitacaoSaldoRecisorio::SalvarArquivo() {
    QFile arquivo(m_Arquivo);
    bool gravado = arquivo.open(QIODevice::WriteOnly | QIODevice::Truncate);
    QStringEncoder codificador("windows-1252");
    for (qsizetype i = 0; gravado && i < Linhas().size(); ++i) {
        const QByteArray bytes = codificador.encode(Linhas().at(i)) + "\r\n";
        gravado = arquivo.write(bytes) == bytes.size();
    }
    gravado = gravado && arquivo.flush();
    arquivo.close();
    return gravado;
}

// On a failed send there are three cases. A non-channel failure takes its message from
// MensagemFalha, and a channel failure with no message gives 0173. Otherwise the refusal is
// recorded as message 156 plus the result (result 3 gives 159, result 18 gives 250) and the
// channel message becomes the result.
bool TSolicitacaoSaldoRecisorio::Transmitir() {
    const bool enviado = m_Envio->Transmitir(m_Arquivo, TEnvioArquivo::kServicoSaldo);
    if (!enviado) {
        if (m_Envio->Falha() != TEnvioArquivo::TFalha::Canal) {
            DefinirMensagemResultado(TEnvioArquivo::MensagemFalha(m_Envio->Falha()));
        } else if (m_Envio->MensagemCanal().isEmpty()) {
            DefinirMensagemResultado(QStringLiteral("0173"));
        } else {
            Registrar(m_Envio->ResultadoCanal() == kResultadoCanalGravacao ? 250
                                                                           : 156 + m_Envio->ResultadoCanal(),
                      m_Envio->DataHoraRecibo());
            DefinirMensagemResultado(m_Envio->MensagemCanal());
        }
        return false;
    }
    // A transmitted file whose protocol cannot be concluded answers 0250; 0005 and the protocol
    // number are set only after Concluir succeeds.
    if (!m_Envio->Concluir()) {
        DefinirMensagemResultado(QStringLiteral("0250"));
        return false;
    }
    m_ProtocoloEnviado = m_Envio->Protocolo().Protocolo();
    m_DataEnvio = m_Envio->Protocolo().DataEnvio();
    DefinirMensagemResultado(QStringLiteral("0005"));
    return true;
}

// Records a channel refusal with the responsible party's type, inscription and name, and with the
// receipt time as its content.
void TSolicitacaoSaldoRecisorio::Registrar(int mensagem, const QString& conteudo) {
    TDadosInconsistencia dados;
    dados.conteudo = conteudo;
    dados.tipoInscricaoResponsavel = QString::number(m_Responsavel->TipoInscricao());
    dados.inscricaoResponsavel = m_Responsavel->Inscricao();
    dados.razaoSocialResponsavel = m_Responsavel->RazaoSocial();
    RegistrarInconsistencia(dados, mensagem, 0);
}

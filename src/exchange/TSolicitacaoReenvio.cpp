/*
 * Collects guides to be sent again, checking and normalizing each one as it is added. It then
 * builds a request of fixed 90-character lines, writes it to a time-stamped file and sends it
 * through TEnvioArquivo. Solicitar resets the previous results, runs Executar and turns any
 * exception into a result message. Executar checks the responsible party, the guide list and the
 * certificate before it builds any line, then records a protocol with one company row per guide.
 * Each failure after Iniciar is rolled back with Desfazer, and the added guides are cleared only
 * on success.
 */
#include "TSolicitacaoReenvio.h"

#include "EArquivoInterrompido.h"
#include "TCodigoBarras.h"
#include "TConsultasSistema.h"
#include "TResponsavel.h"
#include "TValidacao.h"
#include "TVerificadorCertificadoCanal.h"

#include <QDir>
#include <QFile>
#include <QLocale>
#include <QStringEncoder>

namespace {

// Keeps only the ASCII digits, in order, so "12.345.678/0001-90" becomes "12345678000190"; input
// with no digits gives an empty string.
QString Digitos(const QString& texto) {
    QString digitos;
    for (const QChar c : texto)
        if (c >= u'0' && c <= u'9')
            digitos += c;
    return digitos;
}

// Left-pads the decimal number with zeros to the given width, e.g. Zeros(42, 6) gives "000042";
// the width is a minimum, so a longer number is not cut.
QString Zeros(qint64 numero, int tamanho) {
    return QStringLiteral("%1").arg(numero, tamanho, 10, QLatin1Char('0'));
}

// Writes the payment date as ddMMyyyy; a value that converts to no valid date is written as eight
// zeros, so the detail line keeps its length.
QString DataArquivo(TDateTime data) {
    const QDate dia = TDataHora::ParaData(data);
    return dia.isValid() ? QLocale::c().toString(dia, QStringLiteral("ddMMyyyy")) : QString(8, u'0');
}

} // namespace

TSolicitacaoReenvio::TSolicitacaoReenvio(TDBUtils* banco, TUtilitarios& utilitarios,
                                         const TConfiguracao& configuracao, const TInstalacao& instalacao,
                                         TRelogio& relogio)
    : TArquivo(banco), m_Utilitarios(utilitarios), m_Configuracao(configuracao), m_Instalacao(instalacao),
      m_Relogio(relogio) {}

TSolicitacaoReenvio::~TSolicitacaoReenvio() = default;

// Resets the results of the previous run; the guides added with Incluir are kept, so a failed
// request can be tried again.
void TSolicitacaoReenvio::Limpar() {
    TArquivo::Limpar();
    m_ResultadoCanal = -1;
    m_ProtocoloEnviado.clear();
    m_DataEnvio = NullDate;
    m_IdentificadorEnviado.clear();
    m_LinhasEnviadas.clear();
    m_ArquivoGuardado.clear();
}

// Checks run in a fixed order and the first one that fails decides the message. The stored copy
// keeps only the digits of both the inscription and the typed line.
QString TSolicitacaoReenvio::Incluir(const TGuiaReenvio& guia) {
    if (guia.tipoInscricao != 1 && guia.tipoInscricao != 2)
        return QStringLiteral("0240");
    const QString inscricao = Digitos(guia.inscricao);
    if (inscricao.isEmpty())
        return QStringLiteral("0239");
    if (guia.tipoInscricao == 1 && !TValidacao::ValidarCNPJ(inscricao))
        return QStringLiteral("0021");
    if (guia.tipoInscricao == 2 && !TValidacao::ValidarCEI(inscricao))
        return QStringLiteral("0018");
    // The date must be positive and ValidarData must answer 0 for it; failing either gives 0063.
    if (!(guia.dataPagamento > 0) || TValidacao::ValidarData(guia.dataPagamento) != 0)
        return QStringLiteral("0063");
    const QString linha = Digitos(guia.linhaDigitavel);
    if (linha.size() != 48)
        return QStringLiteral("0241");
    const QString codigo = TCodigoBarras::CodigoBarrasDaLinha(linha);
    // A bar code made only of zeros is refused, as is a typed line whose check digits fail.
    if (codigo.count(u'0') == codigo.size() || !TValidacao::LinhaDigitavelValida(linha))
        return QStringLiteral("0242");
    // Stored lines are already reduced to digits, so a typed line entered with and without
    // punctuation counts as the same guide.
    for (const TGuiaReenvio& outra : m_Guias)
        if (outra.linhaDigitavel == linha)
            return QStringLiteral("0471");
    TGuiaReenvio nova = guia;
    nova.inscricao = inscricao;
    nova.linhaDigitavel = linha;
    m_Guias.push_back(nova);
    return QString();
}

QStringList TSolicitacaoReenvio::Montar(const std::vector<TGuiaReenvio>& guias, int tipoResponsavel,
                                        qint64 inscricaoResponsavel, const QString& razaoSocial,
                                        const QDate& data, const TIdentificador& identificador) {
    QStringList linhas;
    // The header's first 54 characters are "0" (1), the date (8), "02FGTS" (6), the responsible
    // type (1), the inscription (14) and the name cut or space-padded to 24. The identifier is
    // computed from exactly this text.
    QString cabecalho = QStringLiteral("0") + QLocale::c().toString(data, QStringLiteral("ddMMyyyy")) +
                        QStringLiteral("02FGTS") + QString::number(tipoResponsavel).left(1) +
                        Zeros(inscricaoResponsavel, 14) + razaoSocial.trimmed().left(24).leftJustified(24);
    const QString base = cabecalho;
    // The 30-character identifier plus the sequence "000001" bring the header to 90 characters;
    // with no identifier function the field is 30 spaces.
    cabecalho += (identificador ? identificador(base) : QString()).left(30).leftJustified(30) +
                 QStringLiteral("000001");
    linhas << cabecalho;
    // Each detail line is 1+1+14+8+44+16+6 = 90 characters. The sequence is read before the line
    // is appended, so the first detail, with only the header present, gets 000002.
    for (const TGuiaReenvio& guia : guias)
        linhas << QStringLiteral("1") + QString::number(guia.tipoInscricao).left(1) +
                      Digitos(guia.inscricao).right(14).rightJustified(14, u'0') +
                      DataArquivo(guia.dataPagamento) +
                      TCodigoBarras::CodigoBarrasDaLinha(guia.linhaDigitavel).leftJustified(44) +
                      QString(16, u' ') + Zeros(linhas.size() + 1, 6);
    // The trailer holds the guide count in 8 digits, 75 spaces and its own sequence: with two
    // guides the list already has 3 lines, so the trailer gets 000004.
    linhas << QStringLiteral("9") + Zeros(static_cast<qint64>(guias.size()), 8) + QString(75, u' ') +
                  Zeros(linhas.size() + 1, 6);
    return linhas;
}

// No exception escapes. An interruption keeps whatever message was already set, and any other
// exception gives 0144 unless a message exists. Inconsistencies are confirmed on every outcome;
// only success clears the guides and sets 0005.
bool TSolicitacaoReenvio::Solicitar() {
    Limpar();
    DefinirCodigoErro(QString());
    DefinirTipoArquivo(kTipoArquivo);
    bool sucesso = false;
    try {
        sucesso = Executar();
    } catch (const EArquivoInterrompido&) {
        sucesso = false;
    } catch (const std::exception&) {
        sucesso = false;
        if (MensagemResultado().isEmpty())
            DefinirMensagemResultado(QStringLiteral("0144"));
    }
    ConfirmarInconsistencias();
    if (sucesso) {
        m_Guias.clear();
        DefinirMensagemResultado(QStringLiteral("0005"));
    }
    return sucesso;
}

// The responsible party, a non-empty guide list and the certificate are checked before anything is
// built or sent; each failure sets its message and returns false.
bool TSolicitacaoReenvio::Executar() {
    TResponsavel responsavel(&Banco());
    if (!responsavel.ConsultarResponsavel()) {
        DefinirMensagemResultado(QStringLiteral("0144"));
        return false;
    }
    if (m_Guias.empty()) {
        DefinirMensagemResultado(QStringLiteral("0088"));
        return false;
    }
    TVerificadorCertificadoCanal verificador(m_Utilitarios, m_Configuracao);
    const QString certificado = verificador.Verificar(responsavel);
    if (!certificado.isEmpty()) {
        DefinirMensagemResultado(certificado);
        return false;
    }

    TEnvioArquivo envio(Banco(), m_Utilitarios, m_Configuracao, m_Relogio);
    envio.DefinirExecucaoCanal(m_ExecucaoCanal);
    const QDateTime agora = m_Relogio.Agora();
    const TConsultasSistema consultas(Banco());
    // The lambda captures consultas by reference. That object lives until Executar returns, so it
    // stays valid while Montar calls it.
    const TIdentificador identificador =
        m_Identificador ? m_Identificador : [&consultas](const QString& texto) {
            return consultas.IdentificadorArquivo(texto);
        };
    m_LinhasEnviadas = Montar(m_Guias, responsavel.TipoInscricao(), responsavel.InscricaoNumero(),
                              responsavel.RazaoSocial(), agora.date(), identificador);
    // The header's positions 55 to 84 hold the identifier; trimming drops the padding spaces.
    m_IdentificadorEnviado = m_LinhasEnviadas.first().mid(54, 30).trimmed();

    const QString pasta = m_Instalacao.PastaTemp();
    const QString arquivo = pasta + QStringLiteral("/VASKRE") +
                            QLocale::c().toString(agora, QStringLiteral("yyyyMMddHHmmss")) +
                            QStringLiteral(".vsk");
    bool enviado = false;
    {
        // From here on, each failure calls Desfazer, so the protocol and company rows begun by
        // Iniciar are not left behind.
        if (!envio.Iniciar(kTipoArquivo, envio.Certificado())) {
            DefinirMensagemResultado(QStringLiteral("0144"));
            return false;
        }
        envio.Protocolo().DefinirIdentificadorArquivo(m_IdentificadorEnviado);
        for (std::size_t i = 0; i < m_Guias.size(); ++i) {
            const TGuiaReenvio& guia = m_Guias.at(i);
            TEnvioEmpresa empresa;
            empresa.tipoInscricao = guia.tipoInscricao;
            empresa.inscricao = guia.inscricao.toLongLong();
            empresa.codigoBarras = guia.linhaDigitavel;
            empresa.dataRecolhimento = guia.dataPagamento;
            // Rows are numbered from 1 in the order of m_Guias, the same order as the detail
            // lines.
            empresa.numero = static_cast<int>(i + 1);
            if (!envio.Protocolo().IncluirEnvioEmpresa(empresa)) {
                envio.Desfazer();
                DefinirMensagemResultado(QStringLiteral("0144"));
                return false;
            }
        }
        if (!envio.GravarLinhas(m_LinhasEnviadas)) {
            envio.Desfazer();
            DefinirMensagemResultado(QStringLiteral("0144"));
            return false;
        }
        // If the folder or the file cannot be written, the file is removed along with the rollback
        // and the failure is reported as 0173.
        if (!QDir().mkpath(pasta) || !Gravar(arquivo, m_LinhasEnviadas)) {
            envio.Desfazer();
            QFile::remove(arquivo);
            DefinirMensagemResultado(QStringLiteral("0173"));
            return false;
        }
        // Concluir runs only when Transmitir succeeded. The channel result is read either way, and
        // RemoverArquivos runs on both outcomes, answering the path where the file was kept.
        enviado = envio.Transmitir(arquivo, TEnvioArquivo::kServicoReenvio) && envio.Concluir();
        m_ResultadoCanal = envio.ResultadoCanal();
        if (!enviado)
            envio.Desfazer();
        m_ArquivoGuardado = envio.RemoverArquivos(arquivo);
    }
    if (enviado) {
        m_ProtocoloEnviado = envio.Protocolo().Protocolo();
        m_DataEnvio = envio.Protocolo().DataEnvio();
        return true;
    }
    // A failure other than a channel refusal takes its message from MensagemFalha. A channel
    // refusal is recorded as an inconsistency unless its result is kResultadoNaoEnviado, and its
    // own message becomes the result, or 0173 when that message is empty.
    if (envio.Falha() != TEnvioArquivo::TFalha::Canal) {
        DefinirMensagemResultado(TEnvioArquivo::MensagemFalha(envio.Falha()));
        return false;
    }
    if (m_ResultadoCanal != kResultadoNaoEnviado)
        RegistrarCanal(envio);
    DefinirMensagemResultado(envio.MensagemCanal().isEmpty() ? QStringLiteral("0173")
                                                             : envio.MensagemCanal());
    return false;
}

// The channel refused the request: the refusal is kept as the kind's only inconsistency.
void TSolicitacaoReenvio::RegistrarCanal(const TEnvioArquivo& envio) {
    // Without a channel message nothing is recorded and the earlier inconsistencies stay.
    const QString mensagem = envio.MensagemCanal();
    if (mensagem.isEmpty())
        return;
    LimparInconsistencias();
    TDadosInconsistencia dados;
    dados.conteudo = envio.DataHoraRecibo();
    // The four-digit message text becomes its number, e.g. "0159" gives 159; the receipt time is
    // kept as the content.
    RegistrarInconsistencia(dados, mensagem.toInt(), 0);
}

// Lines are encoded in windows-1252 and each ends in CR LF. The loop stops at the first short
// write, and a failed open or flush also answers false.
bool TSolicitacaoReenvio::Gravar(const QString& caminho, const QStringList& linhas) {
    QFile arquivo(caminho);
    if (!arquivo.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    QStringEncoder codificador("windows-1252");
    bool gravado = true;
    for (qsizetype i = 0; gravado && i < linhas.size(); ++i) {
        const QByteArray bytes = codificador.encode(linhas.at(i)) + "\r\n";
        gravado = arquivo.write(bytes) == bytes.size();
    }
    gravado = gravado && arquivo.flush();
    arquivo.close();
    return gravado;
}

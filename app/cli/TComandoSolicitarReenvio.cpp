/*
 * Gathers the guides from typed lines, from company-date-line triples or from a sent protocol,
 * fills in each guide's company and payment date, and passes each guide through
 * TSolicitacaoReenvio::Incluir before sending the request once. informadas and completas are
 * parallel vectors: completas[i] says whether guide i already carries its company and date. Every
 * usage error is found before the session opens. The first guide that is refused, or that cannot
 * be found, ends the run before anything is sent. Output lines are flushed before each
 * ExibirMensagem so that they appear ahead of the message.
 */
#include "TComandoSolicitarReenvio.h"

#include "TAmbiente.h"
#include "TApresentadorMensagem.h"
#include "TConversao.h"
#include "TFormatacao.h"
#include "TGuiaEmpresa.h"
#include "TIbxUtils.h"
#include "TProtocolo.h"
#include "TSessaoCli.h"
#include "TSolicitacaoReenvio.h"
#include "TTipoArquivoEnvio.h"
#include "TUtilitarios.h"

#include <QLocale>
#include <algorithm>

namespace {

// ExibirMensagem takes the message type as an int.
constexpr int kErro = static_cast<int>(TTipoMensagem::Erro);
constexpr int kInformacao = static_cast<int>(TTipoMensagem::Informacao);

// Keeps only the digit characters: "12.34 5" gives "12345".
QString Digitos(const QString& texto) {
    QString digitos;
    for (const QChar c : texto)
        if (c.isDigit())
            digitos += c;
    return digitos;
}

// A guide named by its typed line: the stored guide's company and due date, or those of the
// sent file that carried the line. False when neither knows it.
bool GuiaGravada(TIbxUtils& banco, const QString& linha, TGuiaReenvio& guia) {
    guia.linhaDigitavel = linha;
    TGuiaEmpresa gravada(&banco);
    if (gravada.ConsultarPorCodigoBarras(linha)) {
        guia.tipoInscricao = gravada.TipoInscricao();
        guia.inscricao = QString::number(gravada.Inscricao());
        guia.dataPagamento = gravada.DataRecolhimento();
        return true;
    }
    // Fallback: the most recent sent company row that carries this bar code, joined to its
    // protocol and limited to file numbers 3 and 9. Only the first row is read. Column 0 is the
    // inscription type, 1 the inscription and 2 the payment date.
    const auto enviada = banco.Query(
        QStringLiteral(
            "SELECT FIRST 1 E.NU_TIPO_INSCRICAO_ENVIO, E.NU_INSCRICAO_ENVIO, "
            "E.DT_RECOLHIMENTO_ENVIO_EMPRESA FROM SFGTBG15_ENVIO_EMPRESA E JOIN SFGTBG13_PROTOCOLO P "
            "ON P.CO_PROTOCOLO = E.CO_PROTOCOLO AND P.DT_ENVIO_PROTOCOLO = E.DT_ENVIO_PROTOCOLO "
            "WHERE E.CO_BARRAS_ENVIO_EMPRESA = ? AND P.NU_ARQUIVO IN (3, 9) "
            "ORDER BY E.DT_ENVIO_PROTOCOLO DESC"),
        {linha});
    if (enviada->Vazio())
        return false;
    guia.tipoInscricao = enviada->Valor(0).AsInteger();
    guia.inscricao = QString::number(enviada->LinhaEm(0)[1].AsInt64());
    guia.dataPagamento = enviada->LinhaEm(0)[2].AsDateTime();
    return true;
}

} // namespace

int TComandoSolicitarReenvio::Executar(TContextoCli& contexto) {
    // Works on a copy so that options can be removed before the guides are parsed.
    QStringList argumentos = contexto.argumentos;
    // Every occurrence of --sem-canal is removed, wherever it appears.
    const bool semCanal = argumentos.removeAll(QStringLiteral("--sem-canal")) > 0;
    QString protocolo;
    const qsizetype opcaoProtocolo = argumentos.indexOf(QStringLiteral("--protocolo"));
    if (opcaoProtocolo >= 0) {
        // Takes the value after --protocolo with its dots removed ("123.456" gives "123456"). When
        // the option is the last argument, value() yields an empty string, which leads to the
        // usage error below.
        protocolo = argumentos.value(opcaoProtocolo + 1).remove(QLatin1Char('.')).trimmed();
        // Removes the option and its value. When the option is last, only one item remains, so min
        // keeps the count from going past the end: for ["--protocolo"], min(2, 1) removes just
        // that one item.
        argumentos.remove(opcaoProtocolo, std::min<qsizetype>(2, argumentos.size() - opcaoProtocolo));
        if (protocolo.isEmpty())
            return ErroUso(contexto, QStringLiteral("Informe o protocolo com --protocolo PROTOCOLO."));
        // Any argument left over next to --protocolo is refused, so typed guides and protocol
        // guides never mix.
        if (!argumentos.isEmpty())
            return ErroUso(contexto, QStringLiteral("Use --protocolo ou as guias, não os dois."));
    } else if (argumentos.isEmpty()) {
        return ErroUso(contexto, QStringLiteral("Informe as guias ou --protocolo PROTOCOLO."));
    }
    // Checked after the arguments, so an argument error is reported first.
    if (contexto.json)
        return ErroUso(contexto, QStringLiteral("A solicitação de reenvio não tem saída JSON."));

    // Each argument: a typed line, or INSCRICAO,DD/MM/AAAA,LINHA.
    std::vector<TGuiaReenvio> informadas;
    std::vector<bool> completas;
    for (const QString& argumento : argumentos) {
        const QStringList partes = argumento.split(QLatin1Char(','));
        // A single token keeps only its digits and is marked incomplete, so its company and date
        // are looked up once the session is open.
        if (partes.size() == 1) {
            informadas.push_back({0, QString(), NullDate, Digitos(argumento)});
            completas.push_back(false);
            continue;
        }
        if (partes.size() != 3)
            return ErroUso(contexto, QStringLiteral("Guia não reconhecida: ") + argumento);
        const QString inscricao = Digitos(partes[0]);
        const QDate data = QDate::fromString(partes[1].trimmed(), QStringLiteral("dd/MM/yyyy"));
        TGuiaReenvio guia;
        // The type comes from the digit count: 14 digits gives 1, no digits gives 0, any other
        // count gives 2.
        guia.tipoInscricao = inscricao.size() == 14 ? 1 : inscricao.isEmpty() ? 0 : 2;
        guia.inscricao = inscricao;
        // A date that does not parse as dd/MM/yyyy becomes NullDate; it is not checked here.
        guia.dataPagamento = data.isValid() ? TDataHora::DeData(data) : NullDate;
        // In the triple form the line is kept as typed, not reduced to digits as in the single
        // form.
        guia.linhaDigitavel = partes[2];
        informadas.push_back(guia);
        completas.push_back(true);
    }

    TSessaoCli sessao(contexto.instalacao);
    if (!sessao.Pronta())
        return 1;
    TIbxUtils& banco = sessao.Banco();
    TAmbiente& ambiente = sessao.Ambiente();
    TUtilitarios& utilitarios = TUtilitarios::Instancia();
    // A local copy: with --sem-canal it is changed and also stored back into the environment, so
    // the request built below and the environment both see "N".
    TConfiguracao configuracao = ambiente.Configuracao();
    if (semCanal) {
        configuracao.DefinirSelecionaArquivoTelvia(QStringLiteral("N"));
        ambiente.DefinirConfiguracao(configuracao);
    }

    if (!protocolo.isEmpty()) {
        TProtocolo enviado(&banco);
        if (!enviado.ConsultarPorProtocolo(protocolo)) {
            contexto.erro << "Protocolo não encontrado: " << protocolo << '\n';
            return 1;
        }
        if (enviado.TipoArquivo() != TTipoArquivoEnvio::Rescisorio &&
            enviado.TipoArquivo() != TTipoArquivoEnvio::RescisorioRetransmitido) {
            contexto.erro << "O protocolo " << protocolo << " não é de um arquivo rescisório.\n";
            return 1;
        }
        const auto empresas = enviado.EmpresasDoEnvio();
        if (!empresas)
            return 1;
        // Appends every company of the protocol's file that has a bar code. Column 0 is the line,
        // 1 the type, 2 the inscription and 5 the payment date. Rows with a blank bar code are
        // skipped.
        for (int i = 0; i < empresas->Quantidade(); ++i) {
            const auto linha = empresas->LinhaEm(i);
            if (linha[0].AsString().trimmed().isEmpty())
                continue;
            informadas.push_back({linha[1].AsInteger(), QString::number(linha[2].AsInt64()),
                                  linha[5].AsDateTime(), linha[0].AsString().trimmed()});
            completas.push_back(true);
        }
    }

    TSolicitacaoReenvio solicitacao(&banco, utilitarios, configuracao, ambiente.Instalacao());
    for (std::size_t i = 0; i < informadas.size(); ++i) {
        TGuiaReenvio guia = informadas[i];
        const QString linha = guia.linhaDigitavel;
        // Only an incomplete guide of exactly 48 digits is looked up; when it is not found, the
        // run stops before any guide is included.
        if (!completas[i] && linha.size() == 48 && !GuiaGravada(banco, linha, guia)) {
            contexto.erro << "Guia " << linha
                          << " não encontrada nas guias gravadas nem nos arquivos enviados: informe-a como "
                             "INSCRICAO,DD/MM/AAAA,LINHA.\n";
            return 1;
        }
        if (!completas[i] && linha.size() != 48) {
            // An incomplete line is refused by the request's own check (SP0241).
            guia.tipoInscricao = 1;
            guia.inscricao = QStringLiteral("0");
        }
        // An empty string means the guide was accepted; anything else is a message number, shown
        // with the "SP" prefix after the guide's line.
        const QString recusa = solicitacao.Incluir(guia);
        if (!recusa.isEmpty()) {
            contexto.erro << "Guia " << linha << ":\n";
            contexto.erro.flush();
            utilitarios.ExibirMensagem(QStringLiteral("SP") + recusa, kErro, 0, QString(), 0,
                                       TBotaoMensagem::OK);
            return 1;
        }
    }

    // Lists the guides the request accepted. The inscription is masked as a CNPJ for type 1 and
    // printed as it is for other types.
    for (const TGuiaReenvio& guia : solicitacao.Guias())
        contexto.saida << "Guia " << guia.linhaDigitavel << "  "
                       << (guia.tipoInscricao == 1 ? TFormatacao::MascaraCNPJ(guia.inscricao)
                                                   : guia.inscricao)
                       << "  " << TConversao::TextoData(guia.dataPagamento) << '\n';
    if (configuracao.ModoTesteCanal())
        contexto.saida << "Modo de teste: a solicitação não passa pelo canal de transmissão.\n";
    contexto.saida.flush();
    utilitarios.ExibirMensagem(QStringLiteral("SP0243"), kInformacao, 0, QString(), 0, TBotaoMensagem::OK);

    // Nothing reaches the channel before this call; on failure, the request's own result number is
    // shown with "SP".
    if (!solicitacao.Solicitar()) {
        utilitarios.ExibirMensagem(QStringLiteral("SP") + solicitacao.MensagemResultado(), kErro, 0,
                                   QString(), 0, TBotaoMensagem::OK);
        return 1;
    }
    // The send time is formatted with the C locale, so the text does not depend on the user's
    // locale.
    contexto.saida << "Protocolo: " << TFormatacao::TextoProtocolo(solicitacao.ProtocoloEnviado()) << '\n'
                   << "Envio: "
                   << QLocale::c().toString(TDataHora::ParaDataHora(solicitacao.DataEnvio()),
                                            QStringLiteral("dd/MM/yyyy HH:mm:ss"))
                   << '\n';
    if (!solicitacao.ArquivoGuardado().isEmpty())
        contexto.saida << "Cópia do arquivo enviado: " << solicitacao.ArquivoGuardado() << '\n';
    contexto.saida.flush();
    utilitarios.ExibirMensagem(QStringLiteral("SP0005"), kInformacao, 0, QString(), 0, TBotaoMensagem::OK);
    return 0;
}

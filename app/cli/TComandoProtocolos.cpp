/*
 * Lists sent files of the four given types, one JSON object per protocol row, and passes them to
 * TSaidaCli::Lista with the chosen columns. Any argument counts as a usage error. When
 * ListarPorTipos fails with an empty error code, the list is printed empty and 0 is returned. A
 * non-empty error code returns 1.
 */
#include "TComandoProtocolos.h"

#include "TFormatacao.h"
#include "TIbxUtils.h"
#include "TProtocolo.h"
#include "TSaidaCli.h"
#include "TSessaoCli.h"
#include "TTipoArquivoEnvio.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QLocale>

namespace {

// Zero, negative or non-date values give an empty string, so a missing send or return time shows
// as blank. The C locale keeps the fixed dd/MM/yyyy HH:mm:ss pattern independent of the system
// locale.
QString DataHora(TDateTime data) {
    return TDataHora::EhData(data) && data > 0
               ? QLocale::c().toString(TDataHora::ParaDataHora(data), QStringLiteral("dd/MM/yyyy HH:mm:ss"))
               : QString();
}

} // namespace

int TComandoProtocolos::Executar(TContextoCli& contexto) {
    if (!contexto.argumentos.isEmpty())
        return ErroUso(contexto, QStringLiteral("Argumento não reconhecido: ") + contexto.argumentos.first());
    TSessaoCli sessao(contexto.instalacao);
    if (!sessao.Pronta())
        return 1;

    TProtocolo protocolo(&sessao.Banco());
    QJsonArray linhas;
    if (protocolo.ListarPorTipos({TTipoArquivoEnvio::Rescisorio, TTipoArquivoEnvio::SolicitacaoReenvio,
                                  TTipoArquivoEnvio::SolicitacaoSaldo, TTipoArquivoEnvio::RescisorioRetransmitido})) {
        // Each object also carries "tipo" and "identificador", which are not among the columns
        // passed at the end.
        for (; !protocolo.Fim(); protocolo.Proximo())
            linhas.append(QJsonObject{{"tipo", protocolo.TipoArquivo()},
                                      {"arquivo", protocolo.DescricaoArquivo().trimmed()},
                                      {"envio", DataHora(protocolo.DataEnvio())},
                                      {"protocolo", TFormatacao::TextoProtocolo(protocolo.Protocolo())},
                                      {"identificador", protocolo.IdentificadorArquivo()},
                                      {"retorno", DataHora(protocolo.DataRetorno())},
                                      {"valido", protocolo.ArquivoValido()}});
    } else if (!protocolo.CodigoErro().isEmpty()) {
        contexto.erro << "Não foi possível ler os protocolos (" << protocolo.CodigoErro() << ").\n";
        return 1;
    }
    TSaidaCli::Lista(contexto, linhas,
                     {QStringLiteral("arquivo"), QStringLiteral("envio"), QStringLiteral("protocolo"),
                      QStringLiteral("retorno"), QStringLiteral("valido")});
    return 0;
}

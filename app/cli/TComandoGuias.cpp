/*
 * Lists the company guides, either all of them or filtered to processed or informative ones, as a
 * table or JSON. Executar maps the optional single argument to a filter name and opens a session.
 * It walks TGuiaEmpresa's cursor into one JSON object per guide and passes them to
 * TSaidaCli::Lista.
 */
#include "TComandoGuias.h"

#include "TConversao.h"
#include "TDecimal.h"
#include "TGuiaEmpresa.h"
#include "TIbxUtils.h"
#include "TSaidaCli.h"
#include "TSessaoCli.h"

#include <QJsonArray>
#include <QJsonObject>

namespace {

// Gives empty text for anything that is not a date or is not positive, so unset dates print blank.
QString Data(TDateTime data) {
    return TDataHora::EhData(data) && data > 0 ? TConversao::TextoData(data) : QString();
}

} // namespace

int TComandoGuias::Executar(TContextoCli& contexto) {
    QStringList argumentos = contexto.argumentos;
    QString filtro;
    // Only a single word is accepted; with no argument the filter stays empty and every guide is
    // listed.
    if (argumentos.size() == 1 && argumentos.first() == u"processadas")
        filtro = QStringLiteral("Processadas");
    else if (argumentos.size() == 1 && argumentos.first() == u"informativas")
        filtro = QStringLiteral("Informativas");
    else if (!argumentos.isEmpty())
        return ErroUso(contexto, QStringLiteral("Argumento não reconhecido: ") + argumentos.first());
    TSessaoCli sessao(contexto.instalacao);
    if (!sessao.Pronta())
        return 1;

    TGuiaEmpresa guia(&sessao.Banco());
    QJsonArray linhas;
    // A false Listar with an empty error code is taken as no guides: the empty list is printed and
    // the code is 0.
    if (guia.Listar(filtro)) {
        for (; !guia.Fim(); guia.Proximo())
            linhas.append(QJsonObject{{"pago", TDataHora::EhData(guia.DataQuitacao()) && guia.DataQuitacao() > 0},
                                      {"tipo", guia.TipoInscricao()},
                                      {"inscricao", QStringLiteral("%1").arg(guia.Inscricao(), 14, 10, QLatin1Char('0'))},
                                      {"razao", guia.RazaoSocial()},
                                      {"vencimento", Data(guia.DataRecolhimento())},
                                      {"valor", TDecimal::Fixo(guia.Valor(), 2)},
                                      {"trabalhadores", guia.QuantidadeTrabalhadores()},
                                      {"banco", guia.BancoPagamento()},
                                      {"agencia", guia.Agencia()},
                                      {"quitacao", Data(guia.DataQuitacao())},
                                      {"processamento", Data(guia.DataProcessamento())},
                                      {"codigoBarras", guia.CodigoBarras()}});
    } else if (!guia.CodigoErro().isEmpty()) {
        contexto.erro << "Não foi possível ler as guias (" << guia.CodigoErro() << ").\n";
        return 1;
    }
    // Only these keys are named for the list; the objects also carry tipo, banco, agencia and
    // quitacao.
    TSaidaCli::Lista(contexto, linhas,
                     {QStringLiteral("pago"), QStringLiteral("inscricao"), QStringLiteral("razao"),
                      QStringLiteral("vencimento"), QStringLiteral("valor"), QStringLiteral("trabalhadores"),
                      QStringLiteral("processamento"), QStringLiteral("codigoBarras")});
    return 0;
}

#include "TComandoIndices.h"

#include "TAmbiente.h"
#include "TIbxUtils.h"
#include "TIndicesDemonstracao.h"
#include "TSessaoCli.h"
#include "TUtilitarios.h"

#include <QDate>
#include <QJsonDocument>
#include <QJsonObject>

namespace {
const QString kAviso =
    QStringLiteral("ATENÇÃO: tabelas SINTÉTICAS de demonstração, geradas por um modelo simples; "
                   "NÃO são os índices oficiais. Valores calculados com elas não são valores devidos. "
                   "Importe a tabela oficial antes de recolher.");

QString Texto(const QDate& data) {
    return data.toString(QStringLiteral("dd/MM/yyyy"));
}
} // namespace

int TComandoIndices::Executar(TContextoCli& contexto) {
    const QStringList& args = contexto.argumentos;
    if (args.size() != 3 || args[0] != QLatin1String("demo") || args[1] != QLatin1String("--edital")) {
        contexto.erro << "Uso: zorv-cli indices demo --edital AAAA-MM\n";
        return 2;
    }
    const QDate edital = QDate::fromString(args[2] + QStringLiteral("-01"), QStringLiteral("yyyy-MM-dd"));
    if (!edital.isValid() || edital < QDate(1967, 2, 1) || edital.year() > 9997) {
        contexto.erro << "Mês de edital inválido: " << args[2] << " (AAAA-MM, de 1967-02 a 9997-12)\n";
        return 2;
    }
    TSessaoCli inicio(contexto.instalacao);
    if (!inicio.Pronta())
        return 1;
    TIndicesDemonstracao indices(inicio.Banco());
    if (!indices.Preencher(edital)) {
        TUtilitarios::Instancia().ExibirMensagem(QStringLiteral("TI") + indices.CodigoErro(), 1, 0, QString(),
                                                 0, 4);
        return 1;
    }
    inicio.Ambiente().RecarregarDatas(inicio.Banco());
    const TResumoIndicesDemonstracao& r = indices.Resumo();
    if (contexto.json) {
        QJsonObject objeto;
        objeto[QStringLiteral("sintetico")] = true;
        objeto[QStringLiteral("aviso")] = kAviso;
        objeto[QStringLiteral("edital")] = r.edital.toString(QStringLiteral("yyyy-MM"));
        objeto[QStringLiteral("diasUteis")] = r.diasUteis;
        objeto[QStringLiteral("primeiroDiaUtil")] = Texto(r.primeiroDiaUtil);
        objeto[QStringLiteral("ultimoDiaUtil")] = Texto(r.ultimoDiaUtil);
        objeto[QStringLiteral("linhasGuia")] = r.linhasGuia;
        objeto[QStringLiteral("linhasSimplificado")] = r.linhasSimplificado;
        objeto[QStringLiteral("linhasProrata")] = r.linhasProrata;
        objeto[QStringLiteral("primeiroRecolhimento")] = Texto(r.primeiroRecolhimento);
        objeto[QStringLiteral("ultimoRecolhimento")] = Texto(r.ultimoRecolhimento);
        contexto.saida << QJsonDocument(objeto).toJson(QJsonDocument::Indented);
        return 0;
    }
    contexto.saida << kAviso << "\n\n"
                   << "Edital:                           " << r.edital.toString(QStringLiteral("MM/yyyy"))
                   << '\n'
                   << "SFGTBT15_DIA_UTIL:                " << r.diasUteis << " dias úteis de "
                   << Texto(r.primeiroDiaUtil) << " a " << Texto(r.ultimoDiaUtil) << '\n'
                   << "SFGTBT16_INDICE_GUIA_RESCISORIA:  " << r.linhasGuia << " linhas\n"
                   << "SFGTBT17_INDICE_SIMPLIFICADO:     " << r.linhasSimplificado << " competências\n"
                   << "SFGTBT18_INDICE_PRORATA:          " << r.linhasProrata << " datas de recolhimento de "
                   << Texto(r.primeiroRecolhimento) << " a " << Texto(r.ultimoRecolhimento) << '\n'
                   << "O movimento aberto, se havia, foi apagado: informe nova data de recolhimento.\n";
    return 0;
}

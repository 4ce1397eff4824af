/*
 * Opens listings for the user. It builds the report for a catalog name or a file kind, tells the
 * user when there is nothing to show, and otherwise shows the report in a modal preview dialog.
 * Each entry point falls back on TIbxUtils::Instancia when no database is given.
 */
#include "TAberturaRelatorio.h"

#include "TApresentadorMensagem.h"
#include "TCabecalhoImpressao.h"
#include "TCatalogoRelatorios.h"
#include "TIbxUtils.h"
#include "TRelInconsistenciaCarga.h"
#include "TRelInconsistenciaFechamento.h"
#include "TRenderizadorRelatorio.h"
#include "TUtilitarios.h"
#include "TfrmOrdemRelatorioTrabalhador.h"
#include "TfrmVisualizarRelatorio.h"

#include <QDateTime>

namespace {

// The standard "no data" message RE0086, shown as information with an OK button.
void SemDados() {
    TUtilitarios::Instancia().ExibirMensagem(QStringLiteral("RE0086"),
                                             static_cast<int>(TTipoMensagem::Informacao), 0, QString(), 0,
                                             TBotaoMensagem::OK);
}

} // namespace

void TAberturaRelatorio::Listagem(const QString& nome, QWidget* pai, TDBUtils* banco,
                                  const QMap<QString, QString>& filtros) {
    TDBUtils& acesso = banco != nullptr ? *banco : TIbxUtils::Instancia();
    TCatalogoRelatorios::TResultado resultado =
        TCatalogoRelatorios(acesso, QString(), QDateTime::currentDateTime()).Montar(nome, filtros);
    if (!resultado.documento) {
        // An empty textoVazio means the default message. Otherwise the catalog's own text goes to
        // a system box, and nothing is shown when no presenter is set.
        if (resultado.textoVazio.isEmpty())
            SemDados();
        else if (TApresentadorMensagem* apresentador = TUtilitarios::Instancia().Apresentador())
            apresentador->ExibirCaixaSistema(resultado.textoVazio, QStringLiteral("ZORV Eletrônica"),
                                             TIconeCaixa::Informacao);
        return;
    }
    TfrmVisualizarRelatorio visualizacao(std::move(resultado.documento), pai);
    visualizacao.exec();
}

void TAberturaRelatorio::Trabalhadores(QWidget* pai, TDBUtils* banco) {
    TfrmOrdemRelatorioTrabalhador escolha(pai);
    if (escolha.exec() != QDialog::Accepted)
        return;
    // The chosen order travels as the "ordem" filter in the text form NomeOrdem gives, which
    // LerOrdem maps back to the enum.
    Listagem(QStringLiteral("trabalhadores"), pai, banco,
             {{QStringLiteral("ordem"), TRelTrabalhadores::NomeOrdem(escolha.Ordem())}});
}

void TAberturaRelatorio::Inconsistencias(int arquivo, QWidget* pai, TDBUtils* banco) {
    TDBUtils& acesso = banco != nullptr ? *banco : TIbxUtils::Instancia();
    // Kind 3 is the closing and has its own report; any other kind goes to TRelInconsistenciaCarga
    // with the kind passed on.
    TRelatorio relatorio = arquivo == 3 ? TRelInconsistenciaFechamento(acesso).Montar()
                                        : TRelInconsistenciaCarga(acesso).Montar(arquivo);
    if (relatorio.Vazio()) {
        SemDados();
        return;
    }
    TfrmVisualizarRelatorio visualizacao(
        std::make_unique<TRenderizadorRelatorio>(
            std::move(relatorio), TCabecalhoImpressao::Do(acesso, QDateTime::currentDateTime())),
        pai);
    visualizacao.exec();
}

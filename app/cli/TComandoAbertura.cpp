/*
 * Runs the "abertura" command. It checks that the arguments are exactly "--data" and one date, and
 * turns the typed text into the date value the opening logic takes. It then opens a session and
 * builds the tree. Finally it drives TAberturaMovimento through show, new opening, save and
 * complement offer, in that order, and prints the payment date.
 */
#include "TComandoAbertura.h"

#include "TAberturaMovimento.h"
#include "TAmbiente.h"
#include "TArvore.h"
#include "TConversao.h"
#include "TIbxUtils.h"
#include "TSessaoCli.h"
#include "TUtilitarios.h"

#include <QDate>

int TComandoAbertura::Executar(TContextoCli& contexto) {
    const QStringList& args = contexto.argumentos;
    if (args.size() != 2 || args[0] != QLatin1String("--data")) {
        contexto.erro << "Uso: zorv-cli abertura --data DD/MM/AAAA\n";
        return 2;
    }
    const QString texto = args[1].trimmed();
    const QDate data = QDate::fromString(texto, QStringLiteral("dd/MM/yyyy"));
    // An empty text becomes NullDate and text not matching dd/MM/yyyy becomes DataInvalida, so
    // Salvar receives the two cases as different values.
    const TDateTime digitada = texto.isEmpty()  ? NullDate
                               : data.isValid() ? TDataHora::DeData(data)
                                                : DataInvalida;

    TSessaoCli inicio(contexto.instalacao);
    // Returns 1 without writing anything here.
    if (!inicio.Pronta())
        return 1;
    TArvore& arvore = TArvore::Instancia();
    if (!arvore.Construir()) {
        contexto.erro << arvore.Falha() << '\n';
        return 1;
    }
    TAberturaMovimento abertura(inicio.Banco(), arvore, inicio.Ambiente(), TUtilitarios::Instancia());
    abertura.Mostrar();
    abertura.NovaAbertura();
    // A refused save returns 1 before the complement offer and before the success line.
    if (!abertura.Salvar(digitada))
        return 1;
    abertura.OferecerComplemento();
    contexto.saida << "Movimento aberto. Data de recolhimento: "
                   << TConversao::TextoData(inicio.Ambiente().DataPagamento()) << '\n';
    return 0;
}

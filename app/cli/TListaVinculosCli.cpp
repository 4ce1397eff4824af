/*
 * Turns a bond's collection state into a caption and writes the bonds under one node of the tree,
 * walking the tree's flat record list.
 */
#include "TListaVinculosCli.h"

#include "TArvore.h"
#include "TConversao.h"

QString TListaVinculosCli::TextoEstado(int estado) {
    switch (estado) {
    case 0:
        return QStringLiteral("0 não participa");
    case 1:
        return QStringLiteral("1 participando");
    case 2:
        return QStringLiteral("2 enviado");
    case 3:
        return QStringLiteral("3 guia processada");
    // Any state outside 0 to 3 is shown as its bare number.
    default:
        return QString::number(estado);
    }
}

// The node's descendants follow it in the list with a greater level. The loop stops at the first
// later record whose level is not greater, writes only level-2 records, and an out-of-range node
// writes nothing.
void TListaVinculosCli::Escrever(const TArvore& arvore, int no, QTextStream& saida) {
    const auto& registros = arvore.Registros();
    if (no < 0 || no >= static_cast<int>(registros.size()))
        return;
    const int nivel = registros[static_cast<size_t>(no)].nivel;
    for (size_t i = static_cast<size_t>(no); i < registros.size(); ++i) {
        const TRecArvore& r = registros[i];
        if (i > static_cast<size_t>(no) && r.nivel <= nivel)
            break;
        if (r.nivel != 2)
            continue;
        saida << "Vínculo " << r.tipoInscricao << '/' << r.inscricao << " PIS " << r.pis << " categoria "
              << r.categoria << " admissão " << TConversao::TextoData(r.admissao) << " (" << r.texto
              << "): " << TextoEstado(r.estado) << '\n';
    }
}

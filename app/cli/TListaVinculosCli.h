#pragma once

#include <QTextStream>

class TArvore;

// Writes the bonds under a tree node (all of them under the root) with their collection
// state, one line each.
class TListaVinculosCli {
public:
    static void Escrever(const TArvore& arvore, int no, QTextStream& saida);
    static QString TextoEstado(int estado);
};

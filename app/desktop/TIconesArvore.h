#pragma once

#include <QIcon>

// The pictures of the navigation tree, one per image index of the tree (TImagemArvore): the
// responsible party, a company (none taking part, some taking part, all sent), a bond (not
// taking part, taking part, sent, guide processed), a registration change. A bond that failed
// the register checks shows its state's picture with a red mark. Drawn once and kept.
class TIconesArvore {
public:
    static QIcon Icone(int imagem, bool inconsistente = false);
};

#pragma once

#include "TRecArvore.h"

#include <vector>

class QTreeWidget;
class QTreeWidgetItem;

// Mirrors the records of the navigation tree controller in a tree widget: one item per record,
// under its parent record's item, with the record's text and the picture of its image index.
// Each item keeps its record's position (the node) and image index.
class TEspelhoArvore {
public:
    static constexpr int PapelNo = 0x0100;     // Qt::UserRole
    static constexpr int PapelImagem = 0x0101; // Qt::UserRole + 1
    static constexpr int PapelInconsistente = 0x0102;

    // Replaces the widget's items by the records' (the root expanded); answers the item of
    // each node, by position.
    static std::vector<QTreeWidgetItem*> Espelhar(QTreeWidget& arvore,
                                                  const std::vector<TRecArvore>& registros);
    // Brings the items up to date with records of the same shape (same count and parents):
    // texts and pictures change in place, so expanded branches stay expanded. Answers false,
    // changing nothing, when the shape differs.
    static bool Atualizar(const std::vector<QTreeWidgetItem*>& itens,
                          const std::vector<TRecArvore>& registros);
    // The item of a node, or none.
    static QTreeWidgetItem* Item(const QTreeWidget& arvore, int no);
    // The node of an item (-1 for none).
    static int No(const QTreeWidgetItem* item);
};

/*
 * Builds a tree widget from a flat list of tree records, each naming its parent by position, and
 * later refreshes it in place. Espelhar rebuilds all items and answers them in record order;
 * Atualizar takes that same vector back and patches texts and pictures only while the parent links
 * still match. Each item stores its record's position, image index and inconsistency flag under
 * custom roles, which No and Item read back to map between items and nodes.
 */
#include "TEspelhoArvore.h"

#include "TIconesArvore.h"

#include <QTreeWidget>
#include <QTreeWidgetItemIterator>

namespace {
// Only bonds carry the mark of a failed register check.
bool Inconsistente(const TRecArvore& registro) {
    // The flag counts only at level 2; a marked record on any other level shows its plain picture.
    return registro.nivel == 2 && registro.inconsistente;
}
} // namespace

std::vector<QTreeWidgetItem*> TEspelhoArvore::Espelhar(QTreeWidget& arvore,
                                                       const std::vector<TRecArvore>& registros) {
    // Keeps the clear and the insertions from reaching connected slots, such as selection
    // handlers, while the tree is half built; signals come back when the blocker leaves scope.
    const QSignalBlocker bloqueio(arvore);
    arvore.clear();
    std::vector<QTreeWidgetItem*> itens(registros.size(), nullptr);
    for (size_t i = 0; i < registros.size(); ++i) {
        const TRecArvore& registro = registros[i];
        // A parent is used only when it comes earlier in the list. For example, with records [root
        // (pai -1), company (pai 0)] the company goes under the root, while a record at position 1
        // with pai 5 becomes a top-level item.
        QTreeWidgetItem* pai = registro.pai >= 0 && static_cast<size_t>(registro.pai) < i
                                   ? itens[static_cast<size_t>(registro.pai)]
                                   : nullptr;
        auto* item = pai != nullptr ? new QTreeWidgetItem(pai) : new QTreeWidgetItem(&arvore);
        item->setText(0, registro.texto);
        item->setIcon(0, TIconesArvore::Icone(registro.imagem, Inconsistente(registro)));
        item->setData(0, PapelNo, static_cast<int>(i));
        item->setData(0, PapelImagem, registro.imagem);
        item->setData(0, PapelInconsistente, Inconsistente(registro));
        itens[i] = item;
    }
    if (!itens.empty())
        itens.front()->setExpanded(true);
    return itens;
}

bool TEspelhoArvore::Atualizar(const std::vector<QTreeWidgetItem*>& itens,
                               const std::vector<TRecArvore>& registros) {
    // Every check runs before any change, so a mismatch leaves all items untouched.
    if (itens.size() != registros.size())
        return false;
    for (size_t i = 0; i < itens.size(); ++i) {
        const QTreeWidgetItem* pai = itens[i]->parent();
        // Top-level items give -1, so a record that Espelhar placed at top level because its pai
        // was out of range makes this comparison fail.
        const int noPai = pai == nullptr ? -1 : No(pai);
        if (noPai != registros[i].pai)
            return false;
    }
    for (size_t i = 0; i < itens.size(); ++i) {
        const TRecArvore& registro = registros[i];
        QTreeWidgetItem* item = itens[i];
        if (item->text(0) != registro.texto)
            item->setText(0, registro.texto);
        // The stored roles are compared rather than the icons, and the picture is redrawn only
        // when the image or the flag changed.
        if (item->data(0, PapelImagem).toInt() != registro.imagem ||
            item->data(0, PapelInconsistente).toBool() != Inconsistente(registro)) {
            item->setIcon(0, TIconesArvore::Icone(registro.imagem, Inconsistente(registro)));
            item->setData(0, PapelImagem, registro.imagem);
            item->setData(0, PapelInconsistente, Inconsistente(registro));
        }
    }
    return true;
}

QTreeWidgetItem* TEspelhoArvore::Item(const QTreeWidget& arvore, int no) {
    // Walks every item depth-first and answers the first one holding that node; the const_cast is
    // there because the iterator takes a non-const widget.
    for (QTreeWidgetItemIterator item(const_cast<QTreeWidget*>(&arvore)); *item != nullptr; ++item)
        if (No(*item) == no)
            return *item;
    return nullptr;
}

int TEspelhoArvore::No(const QTreeWidgetItem* item) {
    // An item without PapelNo data reads as node 0, because an empty QVariant converts to 0.
    return item == nullptr ? -1 : item->data(0, PapelNo).toInt();
}

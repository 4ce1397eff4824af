#pragma once

#include "TValor.h"

#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

class TDBUtils;
class TResultado;

// The content of a drop-down list filled from a query: the item texts, the integer value kept
// with each item and the item selected at the start. The desktop's list controls only show it.
class TItensLista {
public:
    struct Item {
        QString texto;
        // The second column of the row; none for a query of one column and for the items the
        // list adds itself (the empty item and "Todos").
        std::optional<int> valor;
        bool operator==(const Item&) const = default;
    };

    // The list of the rows of a result:
    // 1. one item per row: the first column as text, trimmed (kept as it is in the list named
    //    "cmbCBO"), with the second column as an integer when the result has one;
    // 2. the items sorted once by text, ignoring case and accents;
    // 3. with itemVazio, an empty item first when the list is not empty;
    // 4. then, with itemTodos, "Todos" first when the list has more than one item by now, so
    //    the empty item counts: one row with both options gives "Todos", "", the row;
    // 5. the only item selected when the list has exactly one; so one row with itemVazio
    //    gives the empty item first and nothing selected.
    static TItensLista Montar(const TResultado& resultado, const QString& nomeLista, bool itemVazio,
                              bool itemTodos);
    // The same from a query run on the database; its failures propagate (EBancoDados).
    static TItensLista Carregar(TDBUtils& banco, const QString& sql, const TParametros& parametros,
                                const QString& nomeLista, bool itemVazio, bool itemTodos);

    const std::vector<Item>& Itens() const { return m_Itens; }
    QStringList Textos() const;
    // The index of the selected item, or -1 when none is selected.
    int Selecionado() const { return m_Selecionado; }

private:
    std::vector<Item> m_Itens;
    int m_Selecionado = -1;
};

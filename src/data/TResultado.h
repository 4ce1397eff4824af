#pragma once

#include "TValor.h"

#include <QStringList>
#include <vector>

// The detached in-memory result of a query: named columns, every row fetched, and a cursor.
// Changing it writes nothing back to the database.
class TResultado {
public:
    using Linha = std::vector<TValor>;

    TResultado() = default;
    TResultado(QStringList colunas, std::vector<Linha> linhas);

    const QStringList& Colunas() const { return m_Colunas; }
    int Quantidade() const { return static_cast<int>(m_Linhas.size()); }
    bool Vazio() const { return m_Linhas.empty(); }
    // Index of the column with exactly that name, or -1.
    int IndiceColuna(const QString& nome) const;
    bool PossuiCampo(const QString& nome) const { return IndiceColuna(nome) >= 0; }

    // Cursor: Primeiro/Proximo/Anterior/Ultimo as in a dataset; Fim is true on an empty
    // result and after Proximo on the last row (the cursor then stays on the last row).
    void Primeiro();
    void Proximo();
    void Anterior();
    void Ultimo();
    bool Fim() const { return m_Fim; }
    int Posicao() const { return m_Posicao; }
    // Moves to a row by index (0-based); an index out of range leaves the cursor as it is.
    void IrPara(int posicao);

    // The value of a column of the current row (NULL when the result is empty).
    // Raises ENegocio when the result has no column of that name.
    const TValor& Campo(const QString& nome) const;
    const TValor& Valor(int coluna) const;
    const Linha& LinhaAtual() const;
    const Linha& LinhaEm(int posicao) const { return m_Linhas.at(static_cast<size_t>(posicao)); }

    void AdicionarLinha(Linha linha);

private:
    QStringList m_Colunas;
    std::vector<Linha> m_Linhas;
    int m_Posicao = 0;
    bool m_Fim = true;
};

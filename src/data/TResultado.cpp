/*
 * Holds every row of a query in memory and moves a cursor over them, with m_Fim marking an empty
 * result or a step past the last row. Navigation keeps m_Posicao inside the rows whenever any
 * exist, so Valor and LinhaAtual index directly; on an empty result they return shared static NULL
 * and empty-row objects instead.
 */
#include "TResultado.h"

#include "ENegocio.h"

namespace {
const TValor& ValorNulo() {
    static const TValor nulo;
    return nulo;
}
const TResultado::Linha& LinhaVazia() {
    static const TResultado::Linha vazia;
    return vazia;
}
} // namespace

TResultado::TResultado(QStringList colunas, std::vector<Linha> linhas)
    : m_Colunas(std::move(colunas)), m_Linhas(std::move(linhas)), m_Fim(m_Linhas.empty()) {}

int TResultado::IndiceColuna(const QString& nome) const {
    return static_cast<int>(m_Colunas.indexOf(nome));
}

void TResultado::Primeiro() {
    m_Posicao = 0;
    m_Fim = m_Linhas.empty();
}

void TResultado::Proximo() {
    // On the last row the cursor stays put and only Fim turns true; with 3 rows, Proximo at
    // position 2 leaves it at 2.
    if (m_Posicao + 1 < Quantidade()) {
        ++m_Posicao;
        m_Fim = false;
    } else {
        m_Fim = true;
    }
}

void TResultado::Anterior() {
    if (m_Posicao > 0)
        --m_Posicao;
    // Stepping back clears Fim even on row 0, where the cursor stays.
    m_Fim = m_Linhas.empty();
}

void TResultado::Ultimo() {
    m_Posicao = m_Linhas.empty() ? 0 : Quantidade() - 1;
    m_Fim = m_Linhas.empty();
}

void TResultado::IrPara(int posicao) {
    if (posicao < 0 || posicao >= Quantidade())
        return;
    m_Posicao = posicao;
    m_Fim = false;
}

const TValor& TResultado::Campo(const QString& nome) const {
    const int coluna = IndiceColuna(nome);
    if (coluna < 0)
        throw ENegocio(QStringLiteral("Campo %1 não existe no resultado da consulta.").arg(nome));
    return Valor(coluna);
}

const TValor& TResultado::Valor(int coluna) const {
    if (m_Linhas.empty())
        return ValorNulo();
    // A column index out of range makes at() throw std::out_of_range.
    return m_Linhas[static_cast<size_t>(m_Posicao)].at(static_cast<size_t>(coluna));
}

const TResultado::Linha& TResultado::LinhaAtual() const {
    if (m_Linhas.empty())
        return LinhaVazia();
    return m_Linhas[static_cast<size_t>(m_Posicao)];
}

void TResultado::AdicionarLinha(Linha linha) {
    const bool estavaVazio = m_Linhas.empty();
    m_Linhas.push_back(std::move(linha));
    // Only the first row added resets the cursor, turning Fim false; later rows leave it where it
    // is.
    if (estavaVazio)
        Primeiro();
}

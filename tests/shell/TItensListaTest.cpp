#include "TItensLista.h"
#include "TBancoTeste.h"
#include "TResultado.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Builds a one-column result named DE_ITEM with one row per text.
TResultado UmaColuna(const QStringList& textos) {
    std::vector<TResultado::Linha> linhas;
    for (const QString& texto : textos)
        linhas.push_back({texto});
    return TResultado(QStringList{"DE_ITEM"}, std::move(linhas));
}

TEST(TItensLista, EmptyItemTodosAndSelection) {
    struct Caso {
        QStringList linhas;
        bool vazio;
        bool todos;
        QStringList esperado;
        int selecionado;
    };
    const std::vector<Caso> casos = {
        {{}, false, false, {}, -1},
        {{}, true, true, {}, -1},
        {{"SP"}, false, false, {"SP"}, 0},
        {{"SP"}, false, true, {"SP"}, 0},      // "Todos" only over more than one item
        {{"SP"}, true, false, {"", "SP"}, -1}, // the empty item first, nothing selected
        {{"SP"}, true, true, {"Todos", "", "SP"}, -1},
        {{"SP", "AC"}, false, true, {"Todos", "AC", "SP"}, -1},
        {{"SP", "AC"}, true, true, {"Todos", "", "AC", "SP"}, -1},
    };
    for (const auto& caso : casos) {
        const TItensLista lista =
            TItensLista::Montar(UmaColuna(caso.linhas), "cmbUF", caso.vazio, caso.todos);
        const std::string nome =
            caso.linhas.join(',').toStdString() + (caso.vazio ? " vazio" : "") + (caso.todos ? " todos" : "");
        EXPECT_EQ(lista.Textos(), caso.esperado) << nome;
        EXPECT_EQ(lista.Selecionado(), caso.selecionado) << nome;
    }
}

TEST(TItensLista, TextsTrimmedAndSortedIgnoringCaseAndAccents) {
    // Texts are trimmed and sorted ignoring case and accents.
    const QStringList linhas = {"  banana ", QString::fromUtf8("Ábaco"), "abacate", "Zebra", "zebra",
                                "ameixa"};
    EXPECT_EQ(TItensLista::Montar(UmaColuna(linhas), "cmbFruta", false, false).Textos(),
              QStringList({"abacate", QString::fromUtf8("Ábaco"), "ameixa", "banana", "Zebra", "zebra"}));

    // The occupation list keeps its texts as they are (and sorts them so).
    EXPECT_EQ(TItensLista::Montar(UmaColuna({"002238 B ", " 001115 A"}), "cmbCBO", false, false).Textos(),
              QStringList({" 001115 A", "002238 B "}));
}

TEST(TItensLista, ValuesFollowTheirItemsFromTheDatabase) {
    TBancoTeste teste;
    // The table is emptied first so only the three inserted rows are read.
    teste.Banco().Execute("DELETE FROM SFGTBT09_TIPO_GRAU_INSTRUCAO");
    const std::vector<std::pair<int, QString>> graus = {{3, "Medio"}, {1, "Analfabeto"}, {2, "Fundamental"}};
    for (const auto& [numero, descricao] : graus)
        teste.Banco().Execute(
            "INSERT INTO SFGTBT09_TIPO_GRAU_INSTRUCAO (NU_GRAU_INSTRUCAO, DE_GRAU_INSTRUCAO) VALUES (?, ?)",
            {numero, descricao});

    const TItensLista lista =
        TItensLista::Carregar(teste.Banco(),
                              "SELECT DE_GRAU_INSTRUCAO, NU_GRAU_INSTRUCAO FROM SFGTBT09_TIPO_GRAU_INSTRUCAO "
                              "WHERE NU_GRAU_INSTRUCAO <= ?",
                              {3}, "cmbGrau", true, true);
    const std::vector<TItensLista::Item> esperado = {
        {"Todos", std::nullopt}, {"", std::nullopt}, {"Analfabeto", 1}, {"Fundamental", 2}, {"Medio", 3}};
    EXPECT_EQ(lista.Itens(), esperado);

    // A query with only a text column gives items without values.
    const TItensLista semValor =
        TItensLista::Carregar(teste.Banco(), "SELECT DE_GRAU_INSTRUCAO FROM SFGTBT09_TIPO_GRAU_INSTRUCAO", {},
                              "cmbGrau", false, false);
    ASSERT_EQ(semValor.Itens().size(), 3u);
    EXPECT_FALSE(semValor.Itens()[0].valor.has_value());
}

} // namespace

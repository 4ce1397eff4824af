#include "TItensLista.h"

#include "TDBUtils.h"
#include "TResultado.h"

#include <QStringList>
#include <algorithm>

namespace {

// The text compared when sorting: accents removed and case folded.
QString ChaveOrdem(const QString& texto) {
    // Form D splits an accented letter into its base letter and a combining mark. Dropping the
    // non-spacing marks then turns "É" into "E", and case folding makes it "e".
    const QString decomposto = texto.normalized(QString::NormalizationForm_D);
    QString chave;
    chave.reserve(decomposto.size());
    for (const QChar c : decomposto)
        if (c.category() != QChar::Mark_NonSpacing)
            chave += c;
    return chave.toCaseFolded();
}

} // namespace

TItensLista TItensLista::Montar(const TResultado& resultado, const QString& nomeLista, bool itemVazio,
                                bool itemTodos) {
    // Only a list named exactly "cmbCBO", case included, keeps its texts untrimmed.
    const bool aparar = nomeLista != QStringLiteral("cmbCBO");
    // Whether items carry a value is decided once, from the result's columns, and not row by row.
    const bool comValor = resultado.Colunas().size() > 1;

    std::vector<std::pair<QString, Item>> linhas;
    linhas.reserve(static_cast<size_t>(resultado.Quantidade()));
    for (int i = 0; i < resultado.Quantidade(); ++i) {
        const TResultado::Linha& linha = resultado.LinhaEm(i);
        Item item;
        // A row with no columns gives an empty text.
        item.texto = linha.empty() ? QString() : linha[0].AsString();
        if (aparar)
            item.texto = item.texto.trimmed();
        if (comValor)
            item.valor = linha[1].AsInteger();
        linhas.emplace_back(ChaveOrdem(item.texto), std::move(item));
    }
    // Texts with the same key are ordered by their raw texts, so "Acao" and "ação" always come in
    // the same order; only fully equal texts keep the query order.
    std::stable_sort(linhas.begin(), linhas.end(), [](const auto& a, const auto& b) {
        const int ordem = a.first.compare(b.first);
        return ordem != 0 ? ordem < 0 : a.second.texto < b.second.texto;
    });

    TItensLista lista;
    for (auto& linha : linhas)
        lista.m_Itens.push_back(std::move(linha.second));
    if (itemVazio && !lista.m_Itens.empty())
        lista.m_Itens.insert(lista.m_Itens.begin(), Item{});
    if (itemTodos && lista.m_Itens.size() > 1)
        lista.m_Itens.insert(lista.m_Itens.begin(), Item{QStringLiteral("Todos"), std::nullopt});
    // A single item means one row with itemVazio off, since itemVazio on one row makes two items;
    // in every other case nothing is selected and the index stays -1.
    if (lista.m_Itens.size() == 1)
        lista.m_Selecionado = 0;
    return lista;
}

TItensLista TItensLista::Carregar(TDBUtils& banco, const QString& sql, const TParametros& parametros,
                                  const QString& nomeLista, bool itemVazio, bool itemTodos) {
    const auto resultado = banco.Query(sql, parametros);
    return Montar(*resultado, nomeLista, itemVazio, itemTodos);
}

QStringList TItensLista::Textos() const {
    QStringList textos;
    for (const Item& item : m_Itens)
        textos.append(item.texto);
    return textos;
}

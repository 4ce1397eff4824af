/*
 * Factory functions that create each registration control as a child of the given widget. Each one
 * sets the object name from the caller's name, so the frame's lookups and validation can find the
 * control, and applies the control's rules (length, filter, mask, items) before returning it. No
 * state is kept between calls.
 */
#include "TControlesCadastro.h"

#include "TDataEdicao.h"
#include "TListaSuspensa.h"
#include "TMaskEdicao.h"
#include "TMoedaEdicao.h"

#include <QFont>
#include <QLabel>

QLabel* TControlesCadastro::NovoTitulo(QWidget* pai, const QString& texto) {
    auto* titulo = new QLabel(texto, pai);
    titulo->setObjectName(QStringLiteral("lblTitulo"));
    QFont fonte = titulo->font();
    fonte.setBold(true);
    // Scales the inherited point size by 1.3, so a 9-point default becomes 11.7 points.
    fonte.setPointSizeF(fonte.pointSizeF() * 1.3);
    titulo->setFont(fonte);
    return titulo;
}

TEdicao* TControlesCadastro::NovaEdicao(QWidget* pai, const char* nome, int tamanho, TEdicao::TFiltro filtro,
                                        bool zeros) {
    auto* edicao = new TEdicao(pai);
    edicao->setObjectName(QLatin1String(nome));
    edicao->setMaxLength(tamanho);
    edicao->DefinirFiltro(filtro);
    edicao->DefinirCompletarZerosDireita(zeros);
    return edicao;
}

TListaSuspensa* TControlesCadastro::NovaLista(QWidget* pai, const char* nome, const QStringList& itens) {
    auto* lista = new TListaSuspensa(pai);
    lista->setObjectName(QLatin1String(nome));
    // An empty list is skipped, so callers can set the items later (the company frame does this
    // for the inscription type) or fill them from a query.
    if (!itens.isEmpty())
        lista->DefinirItens(itens);
    return lista;
}

TDataEdicao* TControlesCadastro::NovaData(QWidget* pai, const char* nome) {
    auto* data = new TDataEdicao(pai);
    data->setObjectName(QLatin1String(nome));
    return data;
}

TMaskEdicao* TControlesCadastro::NovaMascara(QWidget* pai, const char* nome, const QString& mascara) {
    auto* edicao = new TMaskEdicao(pai);
    edicao->setObjectName(QLatin1String(nome));
    edicao->DefinirMascara(mascara);
    return edicao;
}

TMoedaEdicao* TControlesCadastro::NovaMoeda(QWidget* pai, const char* nome) {
    auto* moeda = new TMoedaEdicao(pai);
    moeda->setObjectName(QLatin1String(nome));
    return moeda;
}

#pragma once

#include "TEdicao.h"

#include <QString>
#include <QStringList>

class QLabel;
class QWidget;
class TDataEdicao;
class TListaSuspensa;
class TMaskEdicao;
class TMoedaEdicao;

// The controls of the registration frames, each created with its object name (the name the
// validation uses to focus it) and its rules.
class TControlesCadastro {
public:
    // The frame's title above its tabs, bold and larger.
    static QLabel* NovoTitulo(QWidget* pai, const QString& texto);
    static TEdicao* NovaEdicao(QWidget* pai, const char* nome, int tamanho, TEdicao::TFiltro filtro,
                               bool zeros = false);
    static TListaSuspensa* NovaLista(QWidget* pai, const char* nome, const QStringList& itens = {});
    static TDataEdicao* NovaData(QWidget* pai, const char* nome);
    static TMaskEdicao* NovaMascara(QWidget* pai, const char* nome, const QString& mascara);
    static TMoedaEdicao* NovaMoeda(QWidget* pai, const char* nome);
};

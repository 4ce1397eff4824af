#pragma once

#include "TRenderizadorRelatorio.h"
#include "TfrmVisualizarRelatorio.h"

#include <QStringList>
#include <QWidget>

// The rows of the listing a preview window shows, as text (TRelatorio::Texto); empty when the
// window is not a preview or shows no listing.
inline QStringList LinhasVisualizadas(QWidget* janela) {
    auto* visualizacao = qobject_cast<TfrmVisualizarRelatorio*>(janela);
    if (visualizacao == nullptr)
        return {};
    const auto* listagem = dynamic_cast<const TRenderizadorRelatorio*>(&visualizacao->Documento());
    return listagem != nullptr ? listagem->Relatorio().Texto() : QStringList();
}

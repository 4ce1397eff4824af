#pragma once

#include "TGeradorArquivo.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

class QWidget;
class TResponsavel;
class TTarefa;

// The closing task as the desktop runs it: the task made for the responsible party runs in the
// progress window (kind 6, "Geração de arquivo ZORV") on the worker thread, and the window's
// outcome is the generation's outcome (cancelled when the user cancelled it), and the task's
// message that of a failed generation.
class TGeradorArquivoJanela : public TGeradorArquivo {
public:
    // Makes the closing task of a responsible party (nullptr: the closing cannot run).
    using TFabricaTarefa = std::function<std::unique_ptr<TTarefa>(TResponsavel&)>;

    TGeradorArquivoJanela(QWidget* janela, TFabricaTarefa fabrica);

    TResultadoGeracao Gerar(TResponsavel& responsavel) override;
    QString Mensagem() const override { return m_Mensagem; }
    QString ArquivoGuardado() const override { return m_ArquivoGuardado; }

    // What runs just before the progress window opens (the frame locks its window there).
    void DefinirAoIniciar(std::function<void()> aoIniciar) { m_AoIniciar = std::move(aoIniciar); }

    static QString Titulo();
    static QStringList Etapas();

private:
    QWidget* m_Janela;
    TFabricaTarefa m_Fabrica;
    std::function<void()> m_AoIniciar;
    QString m_Mensagem;
    QString m_ArquivoGuardado;
};

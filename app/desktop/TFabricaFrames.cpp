#include "TFabricaFrames.h"

#include "TFramePendente.h"

// The registration, collection and complementary-data screens come with their own libraries;
// until then each kind shows a frame that names it.

TFramePadrao* TFabricaFrames::Responsavel(TJanelaPrincipal* janela, QWidget* parent) {
    return new TFramePendente(QStringLiteral("Responsável"), janela, parent);
}

TFramePadrao* TFabricaFrames::Empresa(TJanelaPrincipal* janela, QWidget* parent) {
    return new TFramePendente(QStringLiteral("Empresa"), janela, parent);
}

TFramePadrao* TFabricaFrames::Trabalhador(TJanelaPrincipal* janela, QWidget* parent) {
    return new TFramePendente(QStringLiteral("Trabalhador"), janela, parent);
}

TFramePadrao* TFabricaFrames::AbreMovimento(TJanelaPrincipal* janela, QWidget* parent) {
    return new TFramePendente(QStringLiteral("Movimento"), janela, parent);
}

TFramePadrao* TFabricaFrames::DadosComplementares(TJanelaPrincipal* janela, QWidget* parent) {
    return new TFramePendente(QStringLiteral("Dados Complementares"), janela, parent);
}

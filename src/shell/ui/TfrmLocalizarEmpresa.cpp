/*
 * The company search dialog: TfrmPesquisa holds three fields, the mode hides the ones not offered,
 * and MontarChave builds the key from the visible ones through TChavePesquisa. Pesquisar runs the
 * dialog modally and answers Chave.
 */
#include "TfrmLocalizarEmpresa.h"

#include "TChavePesquisa.h"

#include <QLineEdit>

TfrmLocalizarEmpresa::TfrmLocalizarEmpresa(int modo, QWidget* parent)
    : TfrmPesquisa(QStringLiteral("Localizar Empresa"), parent),
      m_Inscricao(CampoNumerico(QStringLiteral("Inscrição"), 14)),
      m_RazaoSocial(CampoTexto(QStringLiteral("Razão Social"), 70)),
      m_PIS(CampoNumerico(QStringLiteral("PIS/PASEP"), 11)) {
    setObjectName(QStringLiteral("frmLocalizarEmpresa"));
    m_Inscricao->setObjectName(QStringLiteral("edtInscricao"));
    m_RazaoSocial->setObjectName(QStringLiteral("edtRazaoSocial"));
    m_PIS->setObjectName(QStringLiteral("edtPIS"));
    // Inscription and PIS are each paired with the corporate name through LimparAoDigitar, and the
    // name with the inscription.
    LimparAoDigitar(m_Inscricao, m_RazaoSocial);
    LimparAoDigitar(m_PIS, m_RazaoSocial);
    LimparAoDigitar(m_RazaoSocial, m_Inscricao);
    // Mode 1 shows only the inscription, 2 adds the name and 3 adds PIS. Modes below 1 behave as
    // 1, and modes above 3 as 3.
    if (modo < 2)
        OcultarCampo(m_RazaoSocial);
    if (modo < 3)
        OcultarCampo(m_PIS);
}

QString TfrmLocalizarEmpresa::MontarChave() const {
    // Hidden fields contribute empty texts, so only what the mode shows can form the key.
    return TChavePesquisa::Empresa(m_Inscricao->isHidden() ? QString() : m_Inscricao->text(),
                                   m_RazaoSocial->isHidden() ? QString() : m_RazaoSocial->text(),
                                   m_PIS->isHidden() ? QString() : m_PIS->text());
}

QString TfrmLocalizarEmpresa::Pesquisar(int modo, QWidget* parent) {
    // The key is read after exec returns, whatever button closed the dialog.
    TfrmLocalizarEmpresa dialogo(modo, parent);
    dialogo.exec();
    return dialogo.Chave();
}

/*
 * The protocol search dialog: a masked protocol field, the inscription and an optional PIS,
 * combined into a key by TChavePesquisa. PossuiConteudo treats the untouched protocol mask as
 * empty.
 */
#include "TfrmLocalizarProtocolo.h"

#include "TChavePesquisa.h"

#include <QLineEdit>

TfrmLocalizarProtocolo::TfrmLocalizarProtocolo(int modo, QWidget* parent)
    : TfrmPesquisa(QStringLiteral("Localizar Protocolo"), parent),
      m_Protocolo(CampoTexto(QStringLiteral("Protocolo"), 0)),
      m_Inscricao(CampoNumerico(QStringLiteral("Inscrição"), 14)),
      m_PIS(CampoNumerico(QStringLiteral("PIS/PASEP"), 11)) {
    setObjectName(QStringLiteral("frmLocalizarProtocolo"));
    m_Protocolo->setObjectName(QStringLiteral("edtProtocolo"));
    m_Inscricao->setObjectName(QStringLiteral("edtInscricao"));
    m_PIS->setObjectName(QStringLiteral("edtPIS"));
    // Upper-case letters and digits, optional, in four groups of eight.
    m_Protocolo->setInputMask(QStringLiteral(">nnnnnnnn.nnnnnnnn.nnnnnnnn.nnnnnnnn;_"));
    // Typing in the protocol is paired with the inscription through LimparAoDigitar.
    LimparAoDigitar(m_Protocolo, m_Inscricao);
    // Only mode 2 shows PIS.
    if (modo != 2)
        OcultarCampo(m_PIS);
    // AtualizarBotao runs once the mask and the hiding are in place.
    AtualizarBotao();
}

QString TfrmLocalizarProtocolo::MontarChave() const {
    // The protocol and the inscription are always passed as typed; PIS is passed as empty when
    // hidden.
    return TChavePesquisa::Protocolo(m_Protocolo->text(), m_Inscricao->text(),
                                     m_PIS->isHidden() ? QString() : m_PIS->text());
}

bool TfrmLocalizarProtocolo::PossuiConteudo() const {
    // The protocol counts only when TChavePesquisa::ProtocoloVazio rejects its masked text, and a
    // hidden PIS never counts.
    return !TChavePesquisa::ProtocoloVazio(m_Protocolo->text()) || !m_Inscricao->text().trimmed().isEmpty() ||
           (!m_PIS->isHidden() && !m_PIS->text().trimmed().isEmpty());
}

QString TfrmLocalizarProtocolo::Pesquisar(int modo, QWidget* parent) {
    TfrmLocalizarProtocolo dialogo(modo, parent);
    dialogo.exec();
    return dialogo.Chave();
}

/*
 * Builds the UTF-8 copy once, so what() returns a pointer that lives as long as the exception.
 */
#include "EExcecao.h"

EExcecao::EExcecao(QString mensagem) : m_Mensagem(std::move(mensagem)), m_MensagemUtf8(m_Mensagem.toUtf8()) {}

QString EExcecao::TextoDe(const std::exception& excecao) {
    if (const auto* propria = dynamic_cast<const EExcecao*>(&excecao))
        return propria->Mensagem();
    // Any other exception's text is decoded as local 8-bit.
    return QString::fromLocal8Bit(excecao.what());
}

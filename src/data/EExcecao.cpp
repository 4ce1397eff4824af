#include "EExcecao.h"

EExcecao::EExcecao(QString mensagem) : m_Mensagem(std::move(mensagem)), m_MensagemUtf8(m_Mensagem.toUtf8()) {}

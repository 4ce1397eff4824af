#include "EBancoDados.h"

EBancoDados::EBancoDados(QString mensagemTecnica, long codigo, QString explicacao)
    : EExcecao(std::move(mensagemTecnica)), m_Codigo(codigo), m_Explicacao(std::move(explicacao)) {}

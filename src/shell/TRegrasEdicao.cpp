/*
 * Applies the typing rules: FiltrarTecla keeps backspace, tab and the ASCII digits and turns every
 * other key into the null character; ProximoCampo chooses its length test by the kind of control.
 */
#include "TRegrasEdicao.h"

QChar TRegrasEdicao::FiltrarTecla(QChar tecla) {
    const bool aceita = tecla == u'\b' || tecla == u'\t' || (tecla >= u'0' && tecla <= u'9');
    return aceita ? tecla : QChar();
}

bool TRegrasEdicao::ProximoCampo(TipoControle tipo, int tamanhoTexto, int tamanhoMaximo, bool possuiSelecao,
                                 bool teclaRetrocesso) {
    switch (tipo) {
    case TipoControle::Edicao:
        return tamanhoTexto == tamanhoMaximo - 1 && !teclaRetrocesso;
    case TipoControle::EdicaoMascarada:
        return tamanhoTexto == tamanhoMaximo - 1;
    case TipoControle::ListaSuspensa:
        return possuiSelecao;
    case TipoControle::EdicaoMoeda:
        // A currency edit moves on three characters early: with a maximum of 10, a text of 7
        // characters moves the focus.
        return tamanhoTexto == tamanhoMaximo - 3;
    case TipoControle::Outro:
        break;
    }
    return false;
}

#pragma once

// One field of a fixed-width record: where it starts (1-based), how long it is, whether it is
// numeric ('N', digits right-aligned and zero-filled) or text ('A', left-aligned and
// blank-filled), and the label that precedes its value in an inconsistency (empty when the
// field has none). Every layout of an exchange file is a list of these, shared by the reader
// and the writer of that file.
struct TCampoArquivo {
    int posicao = 0;
    int tamanho = 0;
    char tipo = 'A';
    const char* rotulo = "";
};

#pragma once

#include "TResultado.h"
#include "TValor.h"

#include <firebird/Interface.h>

#include <QStringList>
#include <vector>

// The byte messages that carry values to and from the engine: the input message of a
// statement's parameters (described from the values themselves; the engine converts them
// to the column types) and the decoding of fetched rows into typed values.
class TMensagemFirebird {
public:
    // Describes and fills the input message of the parameters. Empty parameters give no
    // metadata (a null pointer) and an empty buffer.
    explicit TMensagemFirebird(const TParametros& parametros);
    ~TMensagemFirebird();
    TMensagemFirebird(const TMensagemFirebird&) = delete;
    TMensagemFirebird& operator=(const TMensagemFirebird&) = delete;

    Firebird::IMessageMetadata* Metadados() const { return m_Metadados; }
    void* Buffer() { return m_Buffer.empty() ? nullptr : m_Buffer.data(); }

    // The layout of a statement's output row, read once per cursor.
    class Saida {
    public:
        explicit Saida(Firebird::IMessageMetadata* metadados);
        const QStringList& Colunas() const { return m_Colunas; }
        unsigned char* Buffer() { return m_Buffer.data(); }
        // Decodes the row now in the buffer.
        TResultado::Linha Decodificar() const;

    private:
        struct Coluna {
            unsigned tipo;
            int escala;
            unsigned tamanho;
            unsigned conjunto;
            unsigned deslocamento;
            unsigned deslocamentoNulo;
        };
        TValor DecodificarColuna(const Coluna& coluna) const;

        QStringList m_Colunas;
        std::vector<Coluna> m_Descricao;
        std::vector<unsigned char> m_Buffer;
    };

private:
    Firebird::IMessageMetadata* m_Metadados = nullptr;
    std::vector<unsigned char> m_Buffer;
};

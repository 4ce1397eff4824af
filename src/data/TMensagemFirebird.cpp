/*
 * Builds the byte messages exchanged with the Firebird engine. A parameter list becomes an input
 * buffer, described by metadata built from the values' own types. An output row layout is read
 * once, so that each fetched row can be decoded into TValor values. Input descriptions are shared
 * through a process-wide cache keyed by a signature of the parameter types and reserved text
 * sizes, so repeated statements skip rebuilding metadata. Each message holds one reference to its
 * description and releases it when destroyed, while the cache holds its own.
 */
#include "TMensagemFirebird.h"

#include "EBancoDados.h"
#include "TFirebird.h"

#include <QHash>

#include <cmath>
#include <cstring>
#include <functional>
#include <mutex>

using namespace Firebird;

namespace {
constexpr unsigned kConjuntoUtf8 = 4;
// A day is 86,400 seconds of 10,000 units each, 864,000,000 units in all; times are written and
// read as a fraction of this count.
constexpr double kFracoesPorDia = 86400.0 * 10000.0; // ISC_TIME counts 1/10000 s

// Offsets come from the engine and need not suit the alignment of T, so values are copied bytewise
// instead of read through a cast pointer.
template <typename T> T Ler(const unsigned char* origem) {
    T valor;
    std::memcpy(&valor, origem, sizeof valor);
    return valor;
}

template <typename T> void Escrever(unsigned char* destino, const T& valor) {
    std::memcpy(destino, &valor, sizeof valor);
}

ISC_DATE CodificarData(const QDate& data) {
    return TFirebird::Util()->encodeDate(static_cast<unsigned>(data.year()),
                                         static_cast<unsigned>(data.month()),
                                         static_cast<unsigned>(data.day()));
}

// Only the fractional part of the day value counts: 0.5 gives 432,000,000 units (noon). A fraction
// just under 1 can round to the full day count, which is clamped to the last unit of the day.
ISC_TIME CodificarHora(TDateTime valor) {
    const double fracao = valor - std::floor(valor);
    auto unidades = static_cast<ISC_TIME>(std::llround(fracao * kFracoesPorDia));
    if (unidades >= static_cast<ISC_TIME>(kFracoesPorDia))
        unidades = static_cast<ISC_TIME>(kFracoesPorDia) - 1;
    return unidades;
}

QDate DecodificarData(ISC_DATE data) {
    unsigned ano = 0, mes = 0, dia = 0;
    TFirebird::Util()->decodeDate(data, &ano, &mes, &dia);
    return QDate(static_cast<int>(ano), static_cast<int>(mes), static_cast<int>(dia));
}

double FracaoDaHora(ISC_TIME hora) {
    return static_cast<double>(hora) / kFracoesPorDia;
}

// Largest byte count of one character in the set, used to turn a CHAR column's byte width back
// into its character count; unknown sets count as one byte.
unsigned BytesPorCaractere(unsigned conjunto) {
    switch (conjunto) {
    case 4: // UTF8
        return 4;
    case 3: // UNICODE_FSS
        return 3;
    default:
        return 1;
    }
}
} // namespace

namespace {
// Room for a text parameter: its byte length rounded up to a power of two (at least 32), so
// that statements run many times with texts of different lengths share one description.
unsigned TamanhoReservado(qsizetype bytes) {
    // A 40-byte text doubles 32 to 64; an empty text keeps 32.
    unsigned tamanho = 32;
    while (tamanho < bytes)
        tamanho *= 2;
    return tamanho;
}

// Descriptions of input messages, kept by the shape of their parameters (describing a
// message costs more than executing a prepared statement). Descriptions belong to the
// client library, not to a connection.
class TCacheDescricoes {
public:
    // Each returned description carries a reference for the caller to release, and the cache keeps
    // one more of its own; on a miss, criar's result starts with the caller's reference and the
    // cache adds its own.
    IMessageMetadata* Obter(const QByteArray& assinatura, const std::function<IMessageMetadata*()>& criar) {
        std::lock_guard<std::mutex> trava(m_Trava);
        if (IMessageMetadata* existente = m_Descricoes.value(assinatura, nullptr)) {
            existente->addRef();
            return existente;
        }
        // At 512 descriptions the whole cache is emptied rather than evicting one; descriptions
        // still used by messages stay alive through their own references.
        if (m_Descricoes.size() >= 512)
            Limpar();
        IMessageMetadata* nova = criar();
        nova->addRef();
        m_Descricoes.insert(assinatura, nova);
        return nova;
    }
    ~TCacheDescricoes() { Limpar(); }

private:
    void Limpar() {
        for (IMessageMetadata* descricao : std::as_const(m_Descricoes))
            descricao->release();
        m_Descricoes.clear();
    }
    std::mutex m_Trava;
    QHash<QByteArray, IMessageMetadata*> m_Descricoes;
};

TCacheDescricoes& Descricoes() {
    static TCacheDescricoes cache;
    return cache;
}
} // namespace

TMensagemFirebird::TMensagemFirebird(const TParametros& parametros) {
    // No parameters: metadata stays null and the buffer empty, so Buffer() returns a null pointer.
    if (parametros.empty())
        return;
    TFirebird::Status status;
    const auto quantidade = static_cast<unsigned>(parametros.size());
    std::vector<QByteArray> textos(parametros.size());
    std::vector<unsigned> reservas(parametros.size(), 0);
    // One byte per value type, plus the reserved size for texts and nulls, so two calls share a
    // description only when their layouts match byte for byte.
    QByteArray assinatura;
    for (unsigned i = 0; i < quantidade; ++i) {
        const TValor& valor = parametros[i];
        assinatura.append(static_cast<char>(valor.TipoValor()));
        // Nulls are described as UTF-8 text, leaving the engine to convert to the column type.
        if (valor.TipoValor() == TValor::Tipo::Texto || valor.TipoValor() == TValor::Tipo::Nulo) {
            textos[i] = valor.AsString().toUtf8();
            reservas[i] = TamanhoReservado(textos[i].size());
            assinatura.append(reinterpret_cast<const char*>(&reservas[i]), sizeof reservas[i]);
        }
    }
    m_Metadados = Descricoes().Obter(assinatura, [&]() {
        IMetadataBuilder* construtor = TFirebird::Master()->getMetadataBuilder(&status, quantidade);
        for (unsigned i = 0; i < quantidade; ++i) {
            switch (parametros[i].TipoValor()) {
            case TValor::Tipo::Inteiro:
                // Adding 1 to a type marks the slot nullable, which the null indicators written
                // below rely on.
                construtor->setType(&status, i, SQL_INT64 + 1);
                construtor->setLength(&status, i, sizeof(ISC_INT64));
                construtor->setScale(&status, i, 0);
                break;
            case TValor::Tipo::Decimal:
                construtor->setType(&status, i, SQL_DOUBLE + 1);
                construtor->setLength(&status, i, sizeof(double));
                break;
            case TValor::Tipo::Data:
                construtor->setType(&status, i, SQL_TYPE_DATE + 1);
                construtor->setLength(&status, i, sizeof(ISC_DATE));
                break;
            case TValor::Tipo::DataHora:
                construtor->setType(&status, i, SQL_TIMESTAMP + 1);
                construtor->setLength(&status, i, sizeof(ISC_TIMESTAMP));
                break;
            case TValor::Tipo::Texto:
            case TValor::Tipo::Nulo:
                construtor->setType(&status, i, SQL_VARYING + 1);
                // The reserved size, not the actual length, so every text in one size class fits
                // the shared description.
                construtor->setLength(&status, i, reservas[i]);
                construtor->setCharSet(&status, i, kConjuntoUtf8);
                break;
            }
        }
        IMessageMetadata* descricao = construtor->getMetadata(&status);
        construtor->release();
        return descricao;
    });

    // The buffer starts zeroed; each slot then gets its null indicator (-1 null, 0 present) and,
    // at the engine-given offset, its value.
    m_Buffer.assign(m_Metadados->getMessageLength(&status), 0);
    for (unsigned i = 0; i < quantidade; ++i) {
        const TValor& valor = parametros[i];
        unsigned char* destino = m_Buffer.data() + m_Metadados->getOffset(&status, i);
        const short nulo = valor.IsNull() ? -1 : 0;
        Escrever(m_Buffer.data() + m_Metadados->getNullOffset(&status, i), nulo);
        switch (valor.TipoValor()) {
        case TValor::Tipo::Inteiro:
            Escrever(destino, static_cast<ISC_INT64>(valor.AsInt64()));
            break;
        case TValor::Tipo::Decimal:
            Escrever(destino, valor.AsFloat());
            break;
        case TValor::Tipo::Data:
            Escrever(destino, CodificarData(valor.AsDate()));
            break;
        case TValor::Tipo::DataHora: {
            ISC_TIMESTAMP momento;
            momento.timestamp_date = CodificarData(valor.AsDate());
            momento.timestamp_time = CodificarHora(valor.AsDateTime());
            Escrever(destino, momento);
            break;
        }
        case TValor::Tipo::Texto:
        case TValor::Tipo::Nulo: {
            // A VARYING slot is a two-byte length followed by the bytes; the reservation is at
            // least the text's length.
            const auto tamanho = static_cast<unsigned short>(textos[i].size());
            Escrever(destino, tamanho);
            if (tamanho > 0)
                std::memcpy(destino + sizeof tamanho, textos[i].constData(), tamanho);
            break;
        }
        }
    }
}

TMensagemFirebird::~TMensagemFirebird() {
    if (m_Metadados != nullptr)
        m_Metadados->release();
}

TMensagemFirebird::Saida::Saida(IMessageMetadata* metadados) {
    TFirebird::Status status;
    const unsigned quantidade = metadados->getCount(&status);
    m_Descricao.reserve(quantidade);
    for (unsigned i = 0; i < quantidade; ++i) {
        m_Colunas << QString::fromUtf8(metadados->getAlias(&status, i));
        // Masking the low bit drops the nullable flag so the switch in DecodificarColuna matches
        // the base types.
        m_Descricao.push_back(Coluna{metadados->getType(&status, i) & ~1u, metadados->getScale(&status, i),
                                     metadados->getLength(&status, i), metadados->getCharSet(&status, i),
                                     metadados->getOffset(&status, i), metadados->getNullOffset(&status, i)});
    }
    m_Buffer.assign(metadados->getMessageLength(&status), 0);
}

TResultado::Linha TMensagemFirebird::Saida::Decodificar() const {
    TResultado::Linha linha;
    linha.reserve(m_Descricao.size());
    for (const Coluna& coluna : m_Descricao)
        linha.push_back(DecodificarColuna(coluna));
    return linha;
}

TValor TMensagemFirebird::Saida::DecodificarColuna(const Coluna& coluna) const {
    // A nonzero null indicator gives a null value whatever the data bytes hold.
    if (Ler<short>(m_Buffer.data() + coluna.deslocamentoNulo) != 0)
        return TValor();
    const unsigned char* origem = m_Buffer.data() + coluna.deslocamento;
    // A negative scale marks fixed point: 12345 with scale -2 becomes 123.45 as a double; scale
    // zero or above keeps the integer.
    auto inteiroEscalado = [&coluna](qint64 valor) {
        if (coluna.escala >= 0)
            return TValor(valor);
        return TValor(static_cast<double>(valor) / std::pow(10.0, -coluna.escala));
    };
    switch (coluna.tipo) {
    case SQL_SHORT:
        return inteiroEscalado(Ler<short>(origem));
    case SQL_LONG:
        return inteiroEscalado(Ler<ISC_LONG>(origem));
    case SQL_INT64:
        return inteiroEscalado(Ler<ISC_INT64>(origem));
    case SQL_FLOAT:
        return TValor(static_cast<double>(Ler<float>(origem)));
    case SQL_DOUBLE:
    case SQL_D_FLOAT:
        return TValor(Ler<double>(origem));
    case SQL_BOOLEAN:
        return TValor(static_cast<int>(Ler<unsigned char>(origem)));
    case SQL_TEXT: {
        // CHAR(n) arrives padded with blanks to n characters' worth of bytes; keep n characters.
        const QString texto = QString::fromUtf8(reinterpret_cast<const char*>(origem), coluna.tamanho);
        // A UTF8 CHAR(10) occupies 40 bytes; decoding them yields the text plus padding blanks,
        // and left(10) keeps ten characters.
        return TValor(texto.left(coluna.tamanho / BytesPorCaractere(coluna.conjunto)));
    }
    case SQL_VARYING: {
        const auto tamanho = Ler<unsigned short>(origem);
        return TValor(QString::fromUtf8(reinterpret_cast<const char*>(origem + sizeof tamanho), tamanho));
    }
    case SQL_TYPE_DATE:
        return TValor::Data(DecodificarData(Ler<ISC_DATE>(origem)));
    case SQL_TYPE_TIME:
        // A time without a date becomes a date-time value holding only the fraction of the day.
        return TValor::DataHora(FracaoDaHora(Ler<ISC_TIME>(origem)));
    case SQL_TIMESTAMP: {
        const auto momento = Ler<ISC_TIMESTAMP>(origem);
        // The date's day value plus the time fraction: noon adds 0.5.
        return TValor::DataHora(TDataHora::DeData(DecodificarData(momento.timestamp_date)) +
                                FracaoDaHora(momento.timestamp_time));
    }
    case SQL_NULL:
        return TValor();
    default:
        // Any other engine type raises EBancoDados with code 0, naming the numeric type.
        throw EBancoDados(
            QStringLiteral("Tipo de coluna %1 não suportado pela camada de acesso.").arg(coluna.tipo), 0);
    }
}

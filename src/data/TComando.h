#pragma once

// A statement object with its own transaction, for work that must commit or roll back
// apart from the access object's default transaction (a file generator writing its rows
// while other statements run). Created by the access object and used as the optional
// argument of Query and Execute; it must be destroyed before the access object. An active
// transaction is rolled back when the object is destroyed.
class TComando {
public:
    virtual ~TComando() = default;
    virtual bool InTransaction() const = 0;
    virtual void StartTransaction() = 0;
    virtual void Commit() = 0;
    virtual void Rollback() = 0;
};

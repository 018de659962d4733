program checker;
{$APPTYPE CONSOLE}
uses SysUtils;

procedure BadInput; begin Halt($A3) end;
procedure BadFormat; begin Halt($AA) end;
procedure WrongAnswer; begin Halt($AB) end;
procedure Accepted; begin Halt($AC) end;

var
  f: TextFile;
  a, b, sum: Int64;
begin
  try
    AssignFile(f, 'input.txt');
    Reset(f);
    Read(f, a);
    if SeekEof(f) then BadInput;
    Read(f, b);
    CloseFile(f);
  except
    BadInput;
  end;
  try
    AssignFile(f, 'output.txt');
    Reset(f);
    if SeekEof(f) then BadFormat;
    Read(f, sum);
    if not SeekEof(f) then BadFormat;
  except
    BadFormat;
  end;
  if sum <> a + b then WrongAnswer;
  Accepted;
end.

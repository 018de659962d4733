{ The Pascal twin of behaves_as_told.cpp. }
uses SysUtils, Classes, Math;
var
  a, b: Integer;
  f: Text;
  block: PByte;
begin
  if ParamStr(1) = 'throw' then raise Exception.Create('uncaught');
  while ParamStr(1) = 'grow' do FillChar(GetMem(1 shl 20)^, 1 shl 20, 1);
  if ParamStr(1) = 'huge' then GetMem(block, 1900000000);

  Read(a);
  for b := 1 to 2 do
    try
      a := a div (ParamCount - 1);
    except
    end;
  Assign(f, 'input.txt'); Reset(f); Read(f, b); Close(f);
  Assign(f, 'output.txt'); Rewrite(f); Close(f);
  WriteLn(a + b);
end.
